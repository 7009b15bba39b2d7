/*
 * Builds the menu's vehicle selection screen: one page with the vehicle list, its shop dialog and
 * the mode buttons that follow a selection. buildSelectionPage makes the page, hangs the list on
 * it, builds the mode buttons around that list and hands them back to it as LevelPgObj. The
 * builders store the widgets they make in fields of CarSelect and GameManager, and the button
 * callbacks call back into those two components.
 */
#include "game/menu/car_select.h"
#include "game/scenes/menu_scene_parts.h"
#include "game/scenes/menu_widgets.h"
#include "game/scenes/showroom_camera.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_builder.h"
#include "platform/engine/sprites.h"

namespace game::menu_scene {
namespace {

using engine::GameObject;
using engine::SpriteName;
using menu_ui::at;
namespace ui = engine::ui;

/// Prices in "Coins" and power (0..1) of the list's vehicles; the starting balance buys vehicle 3.
constexpr int kPrices[kListVehicles] = {0, 2000, 4000, 200, 600, 1000};
constexpr float kPower[kListVehicles] = {0.55f, 0.7f, 0.85f, 0.65f, 0.8f, 1.0f};

// Makes one bar for each vehicle and appends its animation in vehicle order, so on a new list
// entry i of powerAnim belongs to vehicle i.
void powerDisplays(CarSelect& list, GameObject* panel) {
    ui::text("PowerCaption", panel, at(0.5f, 0, -300, 150, 160, 30), "POWER", 24, menu_ui::palette::dim);
    GameObject* displays = ui::widget("PowerDisplays", panel, at(0.5f, 0, 0, 150, 400, 24));
    for (int i = 0; i < kListVehicles; ++i) {
        // The bar is anchored at the holder's left edge and takes the power's share of 400:
        // vehicle 0 at 0.55 gets 220, vehicle 5 the full 400.
        engine::Image* bar =
            ui::image("Power" + std::to_string(i), displays, at(0, 0.5f, 0, 0, 400 * kPower[i], 24),
                      SpriteName::Bar, menu_ui::palette::gold);
        auto* grow = bar->gameObject().addComponent<engine::TweenAnimation>();
        // Just x runs from 0 to 1; y and z hold at 1 for the whole half second.
        grow->from = {0, 1, 1};
        grow->to = {1, 1, 1};
        grow->duration = 0.5f;
        // The bars all share one place, so each starts hidden; left active, the six would draw
        // over one another.
        bar->gameObject().setActive(false);
        list.powerAnim.emplace_back(grow);
    }
}

/// The shop panel the list shows when "Coins" is too low.
GameObject* shopPanel(GameManager& menu, GameObject* panel) {
    // The callbacks outlive this call, so they copy a pointer to the manager, which must live as
    // long as the buttons do.
    GameManager* m = &menu;
    GameObject* shop = menu_ui::dialog("ShopPanel", panel, 560, 300);
    // The list spends its own balance, COINS, which completed levels pay; the cash store pays cash.
    ui::text("ShopText", shop, at(0.5f, 0.7f, 0, 0, 520, 100),
             "Not enough COINS for this vehicle.\nEvery level you complete pays COINS.", 26);
    // The callbacks hold the panel themselves, because list->Shop is set by the caller after this
    // function returns.
    engine::Ref<GameObject> self(shop);
    menu_ui::action("ShopCashStoreButton", shop, at(0.5f, 0.22f, -120, 0, 220, 70), "CASH STORE", [m, self] {
        // Hiding the panel takes its backdrop away too, so neither is left over the page when the
        // store opens.
        self->setActive(false);
        m->CashStoreShow();
    });
    menu_ui::action(
        "ShopCloseButton", shop, at(0.5f, 0.22f, 120, 0, 220, 70), "CLOSE",
        [self] { self->setActive(false); }, menu_ui::palette::dim);
    return shop;
}

/// The vehicle list: the shown model is drawn by the list's own camera in the showroom.
CarSelect* vehicleList(GameManager& menu, GameObject* page, const World& world) {
    GameObject* panel = ui::widget("VehicleList", page, {});
    ui::stretch(panel);
    menu_ui::title("SelectionTitle", panel, at(0.5f, 1, 0, -30, 600, 56), "CHOOSE YOUR VEHICLE");
    auto* list = panel->addComponent<CarSelect>();
    // Models, prices and power bars are indexed by the same vehicle number, so reordering one of
    // them means reordering the others.
    list->cars = world.models;
    list->point = world.showPoint;
    list->Values.assign(std::begin(kPrices), std::end(kPrices));
    // The component sits on the same panel it gets here, which is also the panel CHANGE VEHICLE
    // shows again.
    list->CarSelectObj = panel;
    GameObject* camera = engine::build::empty("ListCamera", panel);
    auto* view = camera->addComponent<engine::Camera>();
    view->depth = 1;
    // ShowroomCamera works its distance out from this angle. At 45 degrees, on a screen at least
    // as wide as high, it stands about 2.75 times the body's radius away.
    view->fieldOfView = 45.0f;
    auto* framing = camera->addComponent<ShowroomCamera>();
    // The camera needs both the list and the point: with either unset, ready() is false and the
    // camera is not moved.
    framing->list = list;
    framing->point = world.showPoint;
    menu_ui::icon("PrevCarButton", panel, at(0, 0.5f, 40, 0, 96, 96), SpriteName::ArrowLeft,
                  [list] { list->PrevCar(); });
    menu_ui::icon("NextCarButton", panel, at(1, 0.5f, -40, 0, 96, 96), SpriteName::ArrowRight,
                  [list] { list->NextCar(); });
    list->Lock = &ui::image("CarLock", panel, at(0.5f, 0.55f, 0, 0, 96, 96), SpriteName::Lock)->gameObject();
    ui::text("CoinsCaption", panel, at(0, 0, 40, 100, 160, 30), "COINS", 24, menu_ui::palette::dim);
    list->TotalScore = ui::text("TotalScore", panel, at(0, 0, 40, 60, 200, 40), "0", 32,
                                menu_ui::palette::gold, engine::TextAlign::Left);
    ui::text("PriceCaption", panel, at(0.5f, 0, -120, 100, 200, 30), "PRICE (COINS)", 24,
             menu_ui::palette::dim);
    list->CarValue =
        ui::text("CarValue", panel, at(0.5f, 0, -120, 60, 200, 40), "0", 32, menu_ui::palette::gold);
    list->Buy = &menu_ui::action(
                     "BuyButton", panel, at(0.5f, 0, 120, 40, 220, 80), "BUY", [list] { list->BuyCar(); },
                     menu_ui::palette::gold)
                     ->gameObject();
    list->Select = &menu_ui::action(
                        "SelectButton", panel, at(1, 0, -40, 40, 240, 80), "SELECT",
                        [list] { list->SelectCar(); }, menu_ui::palette::confirm)
                        ->gameObject();
    powerDisplays(*list, panel);
    // Made after the list's other widgets, so that the dialog and its backdrop draw over them.
    list->Shop = shopPanel(menu, panel);
    return list;
}

/// Mode buttons, shown once a vehicle has been selected.
GameObject* modeButtons(GameManager& menu, GameObject* page, CarSelect& list) {
    GameManager* m = &menu;
    GameObject* buttons = ui::widget("ModeButtons", page, {});
    ui::stretch(buttons);
    menu_ui::title("ModeChoiceTitle", buttons, at(0.5f, 1, 0, -30, 600, 56), "CHOOSE A MODE");
    menu_ui::action("NormalModeButton", buttons, at(0.5f, 0.62f, -330, 0, 300, 150), "NORMAL MODE", [m] {
        // The mode is set before the level menu opens, so that the menu can already rely on it.
        // Here 1 goes with normal mode and 2 with time mode.
        m->SetMode(1);
        m->SeltoLevelMenu();
    });
    menu_ui::action("TimeModeButton", buttons, at(0.5f, 0.62f, 0, 0, 300, 150), "TIME MODE", [m] {
        m->SetMode(2);
        m->SeltoLevelMenuTIME();
    });
    menu_ui::action("FreeModeButton", buttons, at(0.5f, 0.62f, 330, 0, 300, 150), "FREE MODE",
                    [m] { m->SeltoModelMenu(); });
    engine::Ref<GameObject> self(buttons), listPanel(&list.gameObject());
    menu_ui::action(
        "ChangeVehicleButton", buttons, at(0.5f, 0.3f, -170, 0, 300, 80), "CHANGE VEHICLE",
        [self, listPanel] {
            self->setActive(false);
            listPanel->setActive(true);
        },
        menu_ui::palette::dim);
    menu_ui::action(
        "SelectionGarageButton", buttons, at(0.5f, 0.3f, 170, 0, 300, 80), "GARAGE",
        [m] { m->GotoGarageMenu(); }, menu_ui::palette::dim);
    buttons->setActive(false);
    return buttons;
}

}  // namespace

// Needs a world that is already built, since the list takes its models and show point from it.
void buildSelectionPage(GameManager& menu, GameObject* canvas, const World& world) {
    GameManager* m = &menu;
    GameObject* page = menu_ui::page("SelectionPage", canvas, false);
    // Light enough to see the showroom behind it.
    page->getComponent<engine::Image>()->color.a = 0.2f;
    menu.SelectionMenuObj = page;
    ui::image("SelectionProfileBox", page, at(0, 1, 12, -12, 310, 80), SpriteName::Panel,
              menu_ui::palette::dialog);
    ui::image("SelectionProfile", page, at(0, 1, 20, -20, 64, 64), SpriteName::Avatar);
    // Looked up by the name given just above, so the two strings must stay the same.
    menu.profileIMG2 = page->findChild("SelectionProfile")->getComponent<engine::Image>();
    menu.userTxtSelection = ui::text("SelectionUserName", page, at(0, 1, 96, -36, 216, 36), "", 26,
                                     engine::colors::white, engine::TextAlign::Left);
    menu.ModeCoinsTxt = menu_ui::coinCounter("ModeCoinsTxt", page, at(1, 1, -24, -24, 220, 48));
    CarSelect* list = vehicleList(menu, page, world);
    // The list has to exist first, because the mode buttons keep hold of its panel; after that the
    // list can be given the buttons.
    list->LevelPgObj = modeButtons(menu, page, *list);
    menu_ui::icon("SelectionBackButton", page, at(0, 1, 20, -110, 72, 72), SpriteName::Back,
                  [m] { m->SeltoHomeMenu(); });
    // The slide ends at the position the page has now, so the page must be laid out before this
    // call.
    menu.carSelAnim = {menu_ui::slideIn(page, 60.0f)};
}

}  // namespace game::menu_scene
