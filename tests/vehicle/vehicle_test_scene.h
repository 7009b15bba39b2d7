#pragma once

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/physics.h"
#include "platform/store/preference_store.h"
#include "platform/vehicle/level_link.h"
#include "platform/vehicle/vehicle_builder.h"
#include "platform/vehicle/vehicle_controller.h"

namespace vehicle_test {

using engine::GameObject;
using engine::Vec3;
using vehicle::VehicleController;
using vehicle::VehicleKind;

/// A level as the package sees it, with every answer settable.
struct FakeLevel : vehicle::LevelLink {
    bool readyToGo = true;
    bool panel = false;
    bool reverse = false;
    engine::Transform* chosen = nullptr;
    std::optional<Vec3> spawn;
    std::optional<vehicle::SteeringInput> steering;
    bool isReadytoGo() override { return readyToGo; }
    bool panelOpen() override { return panel; }
    bool reverseGear() override { return reverse; }
    engine::Transform* chosenVehicle() override { return chosen; }
    std::optional<Vec3> spawnPoint() override { return spawn; }
    std::optional<vehicle::SteeringInput> steeringInput() override { return steering; }
};

/// One engine with flat ground, a fake level and a fresh store; frames of 1/60 s.
class VehicleScene : public ::testing::Test {
protected:
    VehicleScene() {
        store::install(prefs.get());
        vehicle::setLevelLink(engine, &level);
        GameObject::create("Ground")->addComponent<engine::GroundCollider>();
    }
    ~VehicleScene() override {
        vehicle::setLevelLink(engine, nullptr);
        store::install(nullptr);
    }

    void run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) engine.step(1.0f / 60.0f);
    }
    /// A vehicle standing at the origin, nose along +Z, settled on its springs, controls on.
    VehicleController& spawn(VehicleKind kind = VehicleKind::Car, Vec3 at = {0, 0, 0}) {
        GameObject* root = vehicle::buildVehicle(nullptr, kind, engine::colors::red);
        root->transform().setPosition(at);
        auto& controller = *root->getComponent<VehicleController>();
        run(1.0f);
        controller.controlEnabled = true;
        return controller;
    }
    /// Holds a key for some seconds, then lets it go.
    void holdKey(engine::Key key, float seconds) {
        engine.input().pressKey(key);
        run(seconds);
        engine.input().releaseKey(key);
    }

    std::unique_ptr<store::PreferenceStore> prefs = store::PreferenceStore::inMemory();
    engine::Engine engine;
    FakeLevel level;
};

}  // namespace vehicle_test
