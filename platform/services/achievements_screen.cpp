/*
 * Builds a list of achievements as an overlay from lines the caller has prepared. Backdrop, panel,
 * rows and close button all hang below one canvas object, so destroying that object is enough to
 * close the screen. The rows are fixed when built: a change in progress needs a new screen.
 */
#include "platform/services/achievements_screen.h"

#include "platform/engine/engine.h"
#include "platform/engine/sprites.h"
#include "platform/engine/ui_builder.h"

namespace services {

namespace {
constexpr float kLineHeight = 44.0f;
constexpr int kSortOrder = 100;
// Short enough to leave the menu's top bar in sight at 16:9.
constexpr engine::Vec2 kPanelSize{760, 580};
}  // namespace

engine::GameObject* buildAchievementsScreen(engine::Engine& engine,
                                            const std::vector<AchievementLine>& lines) {
    namespace ui = engine::ui;
    engine::UsingEngine madeIn(engine);
    engine::GameObject* root = ui::canvas(std::string(kScreenName), kSortOrder);
    // The screen is over the game: what lies behind dims and takes no taps.
    ui::stretch(&ui::image("AchievementsBackdrop", root, {}, engine::SpriteName::Panel, {0, 0, 0, 0.6f})
                     ->gameObject());
    engine::GameObject* panel = ui::widget("AchievementsPanel", root, {{0.5f, 0.5f}, {0, 0}, kPanelSize});
    ui::image("AchievementsBackground", panel, {{0.5f, 0.5f}, {0, 0}, kPanelSize}, engine::SpriteName::Panel,
              engine::Color::hex(0x1d2b3a));
    ui::text("AchievementsTitle", panel, {{0.5f, 1.0f}, {0, -40}, {700, 50}}, "ACHIEVEMENTS", 36.0f);
    for (size_t i = 0; i < lines.size(); ++i) {
        const AchievementLine& line = lines[i];
        // Offsets run down from the panel's top edge: row 0 sits at -100 and row 2 at -188. The
        // list does not scroll, and the 580-high panel has room up to row 10, at -540.
        const float y = -100.0f - kLineHeight * static_cast<float>(i);
        ui::text("Achievement" + std::to_string(i), panel, {{0.5f, 1.0f}, {0, y}, {680, 40}},
                 line.name + "  " + (line.unlocked ? "unlocked" : "locked"), 26.0f,
                 line.unlocked ? engine::colors::green : engine::colors::white, engine::TextAlign::Left);
    }
    // Other code may destroy the screen before the button is pressed; the Ref then gives null and
    // the handler does nothing. The engine is captured by reference and must outlive the button.
    engine::Ref<engine::GameObject> self = root;
    ui::button(std::string(kCloseButtonName), panel, {{1.0f, 1.0f}, {-40, -40}, {56, 56}},
               engine::SpriteName::Close, {}, [self, &engine] {
                   if (engine::GameObject* screen = self.get()) engine.destroy(screen);
               });
    return root;
}

}  // namespace services
