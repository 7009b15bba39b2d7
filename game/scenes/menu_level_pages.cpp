/*
 * Builds the two level pages, normal and timed, from one shared recipe. levelPage makes the page,
 * its title and a grid carrying a LevelSelect, then levelButton adds the buttons one by one and
 * registers each lock and star display. A press goes from the button to that page's LevelSelect,
 * which also holds the loading panel shared by both pages. buildLevelPages adds what differs per
 * mode: the coin counter, the back action and the animation, each stored in its own GameManager
 * field.
 */
#include "game/menu/level_scene_table.h"
#include "game/menu/level_select.h"
#include "game/menu/show_level_star.h"
#include "game/scenes/menu_scene_parts.h"
#include "game/scenes/menu_widgets.h"
#include "platform/engine/sprites.h"

namespace game::menu_scene {
namespace {

using engine::GameObject;
using engine::SpriteName;
using menu_ui::at;
namespace ui = engine::ui;

constexpr int kColumns = 6;
constexpr float kButtonWidth = 150, kButtonHeight = 92, kGap = 14;

/// One star display: `filled` of three stars.
GameObject* starRow(std::string name, GameObject* button, int filled) {
    GameObject* row = ui::widget(std::move(name), button, at(0.5f, 0, 0, 8, 96, 26));
    // Stars below the filled count are drawn full and the rest empty: with a count of 2, stars 0
    // and 1 are full and star 2 is empty.
    for (int i = 0; i < 3; ++i)
        ui::image("Star" + std::to_string(i), row, at(0, 0.5f, 32.0f * static_cast<float>(i), 0, 28, 26),
                  i < filled ? SpriteName::Star : SpriteName::StarEmpty);
    // Of a button's four rows only the one without a filled star starts visible, so a level reads
    // as unrated until another row is switched on.
    row->setActive(filled == 0);
    return row;
}

/// Level button `level`: its number text first, then the lock and the star displays.
void levelButton(GameObject* grid, LevelSelect& page, int level) {
    // Buttons run left to right and then down, y being negative below the grid's top edge. Level 7
    // is column 1 of row 1: x = 164, y = -106.
    const float x = static_cast<float>(level % kColumns) * (kButtonWidth + kGap);
    const float y = -static_cast<float>(level / kColumns) * (kButtonHeight + kGap);
    engine::Button* button = ui::button("Level" + std::to_string(level), grid,
                                        at(0, 1, x, y, kButtonWidth, kButtonHeight), page.unSeleImg);
    GameObject* object = &button->gameObject();
    LevelSelect* select = &page;
    // Levels count from 0 in code and from 1 on the button, so the button reading 1 calls
    // LoadLevel(0).
    button->addListener([select, level] { select->LoadLevel(level); });
    ui::text("Number", object, at(0.5f, 1, 0, -8, kButtonWidth, 44), std::to_string(level + 1), 36);
    // Locks grows in call order, and levelPage calls with rising level numbers, so Locks[n]
    // belongs to level n. Building the buttons in another order would break that match.
    page.Locks.emplace_back(
        &ui::image("Lock", object, at(1, 1, -4, -4, 36, 36), SpriteName::Lock)->gameObject());
    auto* stars = object->addComponent<ShowLevelStar>();
    stars->index = level;
    const char* names[] = {"ThreeStars", "TwoStars", "OneStar", "NoStars"};
    // The index counts missing stars, not earned ones: Stars[0] is the row with three filled stars
    // and Stars[3] the row with none.
    for (int i = 0; i < 4; ++i) stars->Stars[static_cast<size_t>(i)] = starRow(names[i], object, 3 - i);
}

/// A level page: title, balance, back button and the grid whose children are the thirty level buttons.
LevelSelect* levelPage(std::string prefix, std::string heading, GameObject* canvas, GameObject* loadingPanel,
                       GameObject*& pageObject) {
    pageObject = menu_ui::page(prefix + "LevelPage", canvas, false);
    menu_ui::title(prefix + "LevelTitle", pageObject, at(0.5f, 1, 0, -24, 600, 56), std::move(heading));
    // Six buttons and five gaps give 6 * 150 + 5 * 14 = 970. Thirty buttons make five rows, 5 * 92
    // + 4 * 14 = 516 high, which fits the 540 used for the grid.
    const float gridWidth = kColumns * kButtonWidth + (kColumns - 1) * kGap;
    // Centred a little below the middle: under the title at 16:9, and in the middle of a taller window.
    GameObject* grid = ui::widget(prefix + "Levels", pageObject, at(0.5f, 0.5f, 0, -10, gridWidth, 540));
    auto* select = grid->addComponent<LevelSelect>();
    // Has to be set before the loop, because levelButton reads unSeleImg as the picture of each
    // new button.
    select->unSeleImg = SpriteName::Button;
    select->SelLevImg = SpriteName::Panel;
    select->loadingObj = loadingPanel;
    for (int level = 0; level < kLevelsPerPage; ++level) levelButton(grid, *select, level);
    return select;
}

}  // namespace

void buildLevelPages(GameManager& menu, GameObject* canvas, GameObject* loadingPanel) {
    GameManager* m = &menu;
    GameObject* normal = nullptr;
    GameObject* timed = nullptr;
    levelPage("Normal", "NORMAL MODE", canvas, loadingPanel, normal);
    levelPage("Time", "TIME MODE", canvas, loadingPanel, timed);
    menu.LevelPageObj = normal;
    menu.LevelPageObjTIME = timed;
    menu.LevPageTxt = menu_ui::coinCounter("LevPageTxt", normal, at(1, 1, -24, -24, 220, 48));
    menu.LevPageTxtTIME = menu_ui::coinCounter("LevPageTxtTIME", timed, at(1, 1, -24, -24, 220, 48));
    menu_ui::icon("NormalLevelBackButton", normal, at(0, 1, 20, -20, 72, 72), SpriteName::Back,
                  [m] { m->LeveltoSelMenu(); });
    menu_ui::icon("TimeLevelBackButton", timed, at(0, 1, 20, -20, 72, 72), SpriteName::Back,
                  [m] { m->LevelTIMEtoSelMenu(); });
    menu.levelAnim = {menu_ui::slideIn(normal)};
    menu.levelAnimTIME = {menu_ui::slideIn(timed)};
}

}  // namespace game::menu_scene
