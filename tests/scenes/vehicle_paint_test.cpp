#include <gtest/gtest.h>

#include <string>

#include "game/data/preference_keys.h"
#include "game/menu/change_materials.h"
#include "platform/engine/mesh_renderer.h"
#include "tests/scenes/level_session.h"

namespace {

namespace keys = game::keys;

const char* const kVehicles[] = {"Car", "Bus", "Truck", "Coupe", "Taxi", "Hatchback"};

engine::MeshRenderer& body(scenetest::LevelSession& s, const std::string& root) {
    engine::GameObject* object = s.engine().findIncludingInactive(root + "/Body");
    EXPECT_NE(object, nullptr) << root;
    return *object->getComponent<engine::MeshRenderer>();
}

/// The list's model of each vehicle, as the menu builds it.
struct ListLook {
    engine::Shape shape;
    engine::Color colour;
};

// Each of the six wears in a level the body and the colour the vehicle list shows it in.
TEST(VehiclePaint, TheSixLookInTheLevelsAsTheyDoInTheList) {
    scenetest::LevelSession s;
    s.run("scene 0\n");
    std::vector<ListLook> list;
    for (int i = 0; i < 6; ++i) {
        const engine::MeshRenderer& model = body(s, "VehicleModels/Vehicle" + std::to_string(i));
        list.push_back({model.shape, model.material->color});
    }
    s.startLevel(1, game::NormalMode, 0, 0);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kVehicles[i]);
        const engine::MeshRenderer& driven = body(s, kVehicles[i]);
        EXPECT_EQ(driven.shape, list[static_cast<size_t>(i)].shape);
        EXPECT_EQ(driven.material->color, list[static_cast<size_t>(i)].colour);
    }
}

// The colour picked in the garage is the vehicle's in every level it drives, and in the menu again.
TEST(VehiclePaint, TheGaragesColourIsTheVehiclesInEveryLevel) {
    scenetest::LevelSession s;
    s.run("scene 0\npref set int CarID 3\nframes 2\nclick GarageButton\nframes 30\n");
    const engine::Color own = body(s, "VehicleModels/Vehicle3").material->color;
    s.run("click ColourButtons/9\n");
    const auto* button = s.engine().find("ColourButtons/9")->getComponent<game::ChangeMaterials>();
    const engine::Color picked = button->newcolor[9];
    ASSERT_NE(picked, own);
    for (int scene : {1, 4, 6}) {
        SCOPED_TRACE(scene);
        s.startLevel(scene, game::NormalMode, 2, 3);
        EXPECT_EQ(body(s, "Coupe").material->color, picked);
        EXPECT_NE(body(s, "Car").material->color, picked) << "the others keep theirs";
    }
    s.run("scene 0\n");
    EXPECT_EQ(body(s, "VehicleModels/Vehicle3").material->color, picked);
}

}  // namespace
