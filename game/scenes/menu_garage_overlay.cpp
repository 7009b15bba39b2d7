/*
 * Builds the garage panel that lies over the menu and starts hidden. The widgets are created here
 * but act through others: vehicle buttons call GameManager, the arrows call the garage camera, and
 * the colour buttons work through ChangeMaterials on the bodies taken from World. Marks, price
 * tags, locks and the coin counter are stored in GameManager fields so that it can reach them
 * later. The listeners keep raw pointers to the menu and the camera, so both have to live as long
 * as the panel.
 */
#include "game/menu/change_materials.h"
#include "game/menu/garage_camera.h"
#include "game/rules/prices.h"
#include "game/scenes/garage_home_station.h"
#include "game/scenes/menu_scene_parts.h"
#include "game/scenes/menu_widgets.h"
#include "platform/engine/sprites.h"

namespace game::menu_scene {
namespace {

using engine::GameObject;
using engine::SpriteName;
using menu_ui::at;
namespace ui = engine::ui;

const std::vector<engine::Color>& paintColours() {
    static const std::vector<engine::Color> colours = [] {
        // The position in this array is the colour number. kColourCount fixes the length: a value
        // too many does not compile, and a missing one would become 0, which is black.
        const uint32_t hex[ChangeMaterials::kColourCount] = {0xd3302f, 0xf2b705, 0x2f6fd3, 0x2f9e52, 0xe8e8ea,
                                                             0x2a2a30, 0xf07f1f, 0x8e44ad, 0x1abc9c, 0xe91e63,
                                                             0x795548, 0x9e9e9e, 0x00bcd4, 0xcddc39};
        std::vector<engine::Color> list;
        for (uint32_t h : hex) list.push_back(engine::Color::hex(h));
        return list;
    }();
    return colours;
}

/// Fourteen colour buttons, named by their colour number.
void colourButtons(GameObject* garage, const World& world) {
    // Under the title, over the sky: the painted vehicle below stays in clear view.
    GameObject* row = ui::widget("ColourButtons", garage, at(0.5f, 1, 0, -112, 14 * 52, 48));
    // Buttons 44 wide on a step of 52 leave gaps of 8, and fourteen steps make up the row's width
    // of 728. Button 3 sits at 156 and shows 0x2f9e52, the colour at index 3.
    for (int n = 0; n < ChangeMaterials::kColourCount; ++n) {
        engine::Button* button =
            ui::button(std::to_string(n), row, at(0, 0.5f, 52.0f * static_cast<float>(n), 0, 44, 44),
                       SpriteName::RoundButton, {}, {}, paintColours()[static_cast<size_t>(n)]);
        auto* paint = button->gameObject().addComponent<ChangeMaterials>();
        paint->materials = world.bodies;
        paint->newcolor = paintColours();
        // changeCol gets no argument, and the bodies and palette are the same for each button.
        // Only the name and the tint differ, so the name has to stay the bare colour number.
        button->addListener([paint] { paint->changeCol(); });
    }
}

/// One vehicle button with its selection mark, and for a vehicle that costs coins its price tag and lock.
GameObject* vehicleButton(GameManager& menu, GameObject* garage, VehicleType vehicle, const char* caption,
                          float x, int price, GameManager::ObjectList* tags) {
    GameManager* m = &menu;
    const int index = static_cast<int>(vehicle);
    engine::Button* button =
        menu_ui::action(std::string(caption) + "Button", garage, at(0.5f, 0, x, 40, 260, 90), caption,
                        [m, index] { m->VehicleSel(index); });
    GameObject* object = &button->gameObject();
    const std::string name(caption);
    GameObject* mark =
        &ui::image(name + "Sel", object, at(0, 1, -10, 10, 40, 40), SpriteName::Check)->gameObject();
    // The car is the vehicle marked when the panel is built; the bus and truck marks begin hidden.
    mark->setActive(vehicle == VehicleType::Car);
    // A null list stands for a vehicle without a price, and the price argument is then unused.
    // Otherwise the list is replaced, not extended, with the price text followed by the lock, so
    // the pair can be hidden together.
    if (tags) {
        *tags = {&ui::text(name + "Price", object, at(0.5f, 1, 0, 34, 240, 34), "$ " + std::to_string(price),
                           28, menu_ui::palette::gold)
                      ->gameObject(),
                 &ui::image(name + "Lock", object, at(1, 1, 10, 10, 40, 40), SpriteName::Lock)->gameObject()};
    }
    return mark;
}

}  // namespace

void buildGarageOverlay(GameManager& menu, GameObject* canvas, const World& world) {
    GameManager* m = &menu;
    GarageCamera* camera = world.garageCamera;
    GameObject* garage = ui::widget("GaragePanel", canvas, {});
    ui::stretch(garage);
    garage->addComponent<GarageHomeStation>()->camera = camera;
    garage->setActive(false);
    menu.GarageObj = garage;
    menu_ui::title("GarageTitle", garage, at(0.5f, 1, 0, -24, 400, 56), "GARAGE");
    menu.GarageCoinsTxt = menu_ui::coinCounter("GarageCoinsTxt", garage, at(1, 1, -24, -24, 220, 48));
    menu.Sel1 = vehicleButton(menu, garage, VehicleType::Car, "Car", -300, 0, nullptr);
    menu.Sel2 =
        vehicleButton(menu, garage, VehicleType::Bus, "Bus", 0, rules::kBusPrice, &menu.tohideObjsBus2);
    menu.Sel3 = vehicleButton(menu, garage, VehicleType::Truck, "Truck", 300, rules::kTruckPrice,
                              &menu.tohideObjsTruck);
    menu_ui::icon("NextStationButton", garage, at(1, 0.5f, -30, 0, 90, 90), SpriteName::ArrowRight,
                  [camera] { camera->NextTarget(); });
    menu_ui::icon("FirstStationButton", garage, at(0, 0.5f, 30, 0, 90, 90), SpriteName::ArrowLeft,
                  [camera] { camera->DeActivateTarget(); });
    colourButtons(garage, world);
    menu_ui::icon("GarageBackButton", garage, at(0, 1, 20, -20, 72, 72), SpriteName::Back, [m, camera] {
        // The camera moves to target 0 before the menu leaves the garage, so it is not left at
        // whichever stand was viewed last.
        camera->GoTarget(0);
        m->GaragetoBackMenu();
    });
    menu.GarageAnim = {menu_ui::slideIn(garage, 80.0f)};
}

}  // namespace game::menu_scene
