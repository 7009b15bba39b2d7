#include <functional>
#include <string>

#include "platform/engine/ui.h"
#include "tests/menu/menu_fixture.h"
#include "tests/testkit/panel_balance.h"

namespace {

using menutest::MenuTest;

// Each dialog of the menu, opened as a player opens it: it spreads its parts over its box, a backdrop dims
// what is behind it and keeps the page's buttons from a stray tap, and closing the dialog takes the backdrop
// away.
TEST_F(MenuTest, EachDialogShowsOverABackdropThatGoesWithIt) {
    struct Case {
        const char* dialog;
        std::function<void()> open;
        const char* close;
    } cases[] = {
        {"CashStorePanel", [this] { click("CashStoreButton"); }, "CashStoreCloseButton"},
        {"SettingsPanel", [this] { click("SettingsButton"); }, "SettingsCloseButton"},
        {"InfoPanel", [this] { click("InfoButton"); }, "InfoCloseButton"},
        {"ExitPanel", [this] { click("ExitButton"); }, "ExitNoButton"},
        {"ShopPanel",
         [this] {
             prefs->setInt(game::keys::Coins, 0);
             click("PlayButton");
             stepFrames(1);
             click("NextCarButton");
             click("BuyButton");
         },
         "ShopCloseButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        openMenu();
        c.open();
        stepFrames(30);
        const std::string backdrop = std::string(c.dialog) + "Backdrop";
        ASSERT_TRUE(shown(c.dialog));
        EXPECT_TRUE(shown(backdrop));
        EXPECT_EQ(testkit::unbalanced(object(c.dialog)), "");
        // The screen's corner lies outside every dialog; a tap there lands on a backdrop, not on the page.
        engine::GameObject* corner = engine::ui::hitTest({4, 4});
        ASSERT_NE(corner, nullptr);
        EXPECT_TRUE(corner->name().ends_with("Backdrop")) << corner->name();
        click(c.close);
        stepFrames(1);
        EXPECT_FALSE(shown(c.dialog));
        EXPECT_FALSE(shown(backdrop));
    }
}

}  // namespace
