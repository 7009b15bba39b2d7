/*
 * Checks that the vehicle classes can be reached by name through the engine's class registry. One
 * test looks up five classes and the members expected in them; the other spawns a vehicle and uses
 * the registered accessors to read and write it as text, comparing the outcome with the C++
 * object. Both rely on the scene fixture, which has an engine and a fake level ready before a test
 * body runs.
 */
#include "platform/engine/class_registry.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/control_button.h"
#include "platform/vehicle/orbit_camera.h"
#include "platform/vehicle/steering_wheel.h"
#include "tests/vehicle/vehicle_test_scene.h"

namespace vehicle_test {
namespace {

using RegistryTest = VehicleScene;

TEST_F(RegistryTest, ScriptsReachTheMembersTheGameUses) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> table{
        {"VehicleController",
         {"controlEnabled", "steeringWheelInput", "tiltInput", "distanceTravelled", "currentGear", "speed",
          "controlButtons", "steeringWheelTouched", "gearChanging", "engineSoundMuted"}},
        {"ControlButton", {"input", "sensitivity", "pressing", "isBtnPressingOK"}},
        {"ChaseCamera", {"playerCar", "playerRigid", "cam", "distance", "height", "wallMargin"}},
        {"OrbitCamera",
         {"target", "distance", "xSpeed", "ySpeed", "yMinLimit", "yMaxLimit", "x", "y", "isCameramoving",
          "playerSr", "playerRigid", "perspectiveZoomSpeed"}},
        {"SteeringWheel", {"value", "touched"}},
    };
    auto& registry = engine::ClassRegistry::instance();
    for (const auto& [name, fields] : table) {
        const engine::ClassInfo* info = registry.find(name);
        // A missing class ends the test here because the loop below dereferences info, while a
        // missing field only adds a failure and lets the remaining names be checked.
        ASSERT_NE(info, nullptr) << name;
        for (const std::string& field : fields)
            EXPECT_TRUE(info->fields.count(field)) << name << "." << field;
    }
    EXPECT_TRUE(registry.find("OrbitCamera")->fields.at("isCameramoving").isStatic);
    ASSERT_TRUE(registry.find("VehicleController")->operations.count("setEngineSoundMuted"));
}

TEST_F(RegistryTest, FieldsReadAndWriteThroughText) {
    VehicleController& car = spawn();
    const engine::ClassInfo* info = engine::ClassRegistry::instance().find("VehicleController");
    // The comparison holds because this test spawns a single controller.
    ASSERT_EQ(info->findLive(), &car);
    // spawn() leaves controlEnabled true, so the write below has to flip it to be noticed.
    EXPECT_EQ(info->fields.at("controlEnabled").get(&car, std::nullopt), "true");
    EXPECT_TRUE(info->fields.at("controlEnabled").set(&car, "false"));
    EXPECT_FALSE(car.controlEnabled);
    EXPECT_EQ(info->fields.at("controlButtons").get(&car, 0), "none");
    info->operations.at("setEngineSoundMuted").call(&car, "true");
    EXPECT_TRUE(car.engineSoundMuted());
}

}  // namespace
}  // namespace vehicle_test
