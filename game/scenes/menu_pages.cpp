/*
 * Builds the home page, which is visible from the start, and the free-drive page, which starts
 * hidden. Both store their page object, profile widgets, coin counter and animations in
 * GameManager, and their buttons do nothing but call its methods. The home page lays out its round
 * icons from a small table, while the free-drive page takes its button captions from the level
 * data, so they follow the scenes they lead to.
 */
#include <algorithm>
#include <cctype>

#include "game/rules/level_rules.h"
#include "game/scenes/level_data.h"
#include "game/scenes/menu_scene_parts.h"
#include "game/scenes/menu_widgets.h"
#include "game/scenes/web_banners.h"
#include "platform/engine/sprites.h"

namespace game::menu_scene {
namespace {

using engine::GameObject;
using engine::SpriteName;
using menu_ui::at;
namespace ui = engine::ui;

/// The player's picture and name in a page's top left corner.
void profile(GameObject* page, std::string prefix, GameManager::ImageRef& picture,
             GameManager::TextRef& name) {
    // Picture and name are returned through the two references, so each page can fill its own pair
    // of GameManager fields. The name starts blank.
    picture = ui::image(prefix + "Profile", page, at(0, 1, 20, -20, 64, 64), SpriteName::Avatar);
    name = ui::text(prefix + "UserName", page, at(0, 1, 96, -36, 360, 36), "", 26, engine::colors::white,
                    engine::TextAlign::Left);
}

std::string upperCase(std::string text) {
    // The parameter is unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127. Bytes are converted one at a time, so multi-byte
    // letters are not handled as letters.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void buildHomePage(GameManager& menu, GameObject* canvas) {
    GameManager* m = &menu;
    GameObject* home = menu_ui::page("HomePage", canvas, true);
    menu.MainMenuObj = home;
    profile(home, "Home", menu.profileIMG, menu.userTxtHome);
    menu.TotalCoins = menu_ui::coinCounter("TotalCoins", home, at(1, 1, -110, -24, 220, 48));
    menu_ui::icon("CashStoreButton", home, at(1, 1, -20, -20, 56, 56), SpriteName::Cart,
                  [m] { m->CashStoreShow(); });
    menu_ui::title("Title", home, at(0.5f, 0.78f, 0, 0, 800, 90), "PARKING DRIVE 3D");
    engine::Button* play = menu_ui::action(
        "PlayButton", home, at(0.5f, 0.5f, 0, 0, 300, 96), "PLAY", [m] { m->HometoSelMenu(); },
        menu_ui::palette::confirm);
    menu_ui::action("GarageButton", home, at(0.5f, 0.34f, 0, 0, 300, 72), "GARAGE",
                    [m] { m->GotoGarageMenu(); });
    // One round icon of the bottom row; op is the GameManager method its press runs, so a new
    // entry needs no code of its own.
    struct Corner {
        const char* name;
        engine::SpriteName sprite;
        const char* caption;
        void (GameManager::*op)();
    };
    const Corner corners[] = {
        {"SettingsButton", SpriteName::Settings, "SETTINGS", &GameManager::OptionMenu},
        {"InfoButton", SpriteName::Info, "ABOUT", &GameManager::InfoMenu},
        {"AchievementsButton", SpriteName::Trophy, "AWARDS", &GameManager::ShowMyAchievment},
        {"RateButton", SpriteName::Rate, "RATE US", &GameManager::RateClick},
        {"MoreAppsButton", SpriteName::Play, "MORE APPS", &GameManager::MoreApp},
        {"PrivacyButton", SpriteName::Check, "PRIVACY", &GameManager::showPrivacyMenu},
        {"ExitButton", SpriteName::Close, "EXIT", &GameManager::ExitMenu},
    };
    // The icons start at 60 and step by 96, so the seventh stands at 60 + 6 * 96 = 636. The
    // captions are 92 wide, which leaves 4 between neighbours; a wider caption would run into the
    // next one.
    float x = 60;
    for (const Corner& corner : corners) {
        // The listener copies the method pointer out of the entry. Capturing the entry by
        // reference would leave it dangling, since the table ends with this function.
        engine::Button* button = menu_ui::icon(corner.name, home, at(0, 0, x, 40, 72, 72), corner.sprite,
                                               [m, op = corner.op] { (m->*op)(); });
        // The caption says what the round icon does; it hangs below it and takes no presses.
        ui::text("Caption", &button->gameObject(), at(0.5f, 0, 0, -28, 92, 24), corner.caption, 16,
                 engine::colors::white);
        x += 96;
    }
    menu.noticeTxt =
        ui::text("HomeNotice", home, at(0.5f, 0, 0, 160, 900, 36), "", 24, menu_ui::palette::gold);
    // Blank and hidden until the menu has a message; GameManager holds the text through noticeTxt.
    menu.noticeTxt->gameObject().setActive(false);
    menu_ui::action(
        "PromotionButton", home, at(1, 0, -24, 24, 240, 64), "MORE GAMES", [m] { m->GameAds1(); },
        menu_ui::palette::dim);
    buildWebManager({buildWebBanner(home, at(1, 0, -24, 104, 240, 120))});
    // The page slides in as a whole while the play button adds a pop of its own.
    menu.homeAnim = {menu_ui::slideIn(home), menu_ui::popIn(&play->gameObject())};
}

void buildModePage(GameManager& menu, GameObject* canvas) {
    GameManager* m = &menu;
    GameObject* modePage = menu_ui::page("ModePage", canvas, false);
    menu.ModeObj = modePage;
    profile(modePage, "Mode", menu.profileIMG3, menu.userTxtPlayMode);
    menu.FreeModeCoinsTxt = menu_ui::coinCounter("FreeModeCoinsTxt", modePage, at(1, 1, -24, -24, 220, 48));
    menu_ui::title("ModeTitle", modePage, at(0.5f, 0.8f, 0, 0, 700, 70), "FREE DRIVE");
    // Assigned here and extended further down, so this must come before the push_back calls. The
    // final order is the page, the three place buttons and the hint.
    menu.modeAnim = {menu_ui::slideIn(modePage)};
    // Weather numbers start at 1, and subtracting 2 centres the row: 1, 2 and 3 land at -330, 0
    // and 330. With buttons 300 wide the gaps are 30.
    for (int weather = 1; weather <= 3; ++weather) {
        // Each button is named after the scene it starts in.
        const std::string place =
            upperCase(levels::sceneLook(menu.engine(), rules::freeModeStartScene(weather)).name);
        engine::Button* button = menu_ui::action(
            "FreeMode" + std::to_string(weather) + "Button", modePage,
            at(0.5f, 0.5f, 330.0f * static_cast<float>(weather - 2), 0, 300, 160), place, [m, weather] {
                // The mode is set before FreeMode runs, so the drive starts with mode 3 already in
                // place.
                m->SetMode(3);
                m->FreeMode(weather);
            });
        menu.modeAnim.push_back(menu_ui::popIn(&button->gameObject()));
    }
    engine::Text* hint = ui::text("ModeHint", modePage, at(0.5f, 0.28f, 0, 0, 700, 40),
                                  "Drive freely from one place to the next", 28, menu_ui::palette::gold);
    // Entering the page leaves the last animation alone: the hint keeps its own pulse.
    menu.modeAnim.push_back(menu_ui::pulse(&hint->gameObject()));
    menu_ui::icon("ModeBackButton", modePage, at(0, 0, 24, 24, 80, 80), SpriteName::Back,
                  [m] { m->ModetoSelMenu(); });
}

}  // namespace game::menu_scene
