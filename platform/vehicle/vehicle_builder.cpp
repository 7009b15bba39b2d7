/*
 * Assembles a vehicle object: collider, body, sound and controller on the root first, then the
 * drawn parts, whose wheels go to the controller and whose lamp materials go to the lamps
 * component. One tuning, chosen by the style's driving kind, sizes physics and look alike, so the
 * two match.
 */
#include "platform/vehicle/vehicle_builder.h"

#include <string>

#include "platform/engine/audio.h"
#include "platform/engine/physics.h"
#include "platform/vehicle/engine_sound.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_lamps.h"

namespace vehicle {
using engine::GameObject;

GameObject* buildVehicle(GameObject* parent, BodyStyle style, engine::Color color) {
    const VehicleTuning tuning = VehicleTuning::forKind(kindOf(style));
    GameObject* root = GameObject::create(std::string(styleName(style)), parent);

    auto* chassis = root->addComponent<engine::BoxCollider>();
    chassis->size = tuning.bodySize;
    // The box stands on the clearance, not on the origin: for the bus the centre is at 0.45 + 2.6
    // / 2 = 1.75, which leaves the underside at 0.45.
    chassis->center = {0, tuning.bodyClearance + tuning.bodySize.y / 2, 0};
    auto* body = root->addComponent<engine::Rigidbody>();
    body->mass = tuning.mass;
    body->centerOfMass = {0, tuning.centerOfMassHeight, 0};
    body->drag = 0.01f;
    body->angularDrag = 0.5f;
    auto* sound = root->addComponent<engine::AudioSource>();
    sound->clip = engineHumClip();
    sound->loop = true;
    auto* controller = root->addComponent<VehicleController>();
    controller->tuning = tuning;
    // With this wired, the controller's start() adds no second AudioSource.
    controller->engineSound = sound;

    const VehicleLook look = buildVehicleLook(root, style, carPaint(color), tuning);
    for (size_t w = 0; w < kWheelCount; ++w) controller->wheelVisuals[w] = look.wheels[w];
    auto* lamps = root->addComponent<VehicleLamps>();
    // Both lamps of a pair wear the same material, so one colour change reaches the two of them.
    lamps->brakeLamps = look.brakeLamps;
    lamps->reverseLamps = look.reverseLamps;
    return root;
}

GameObject* buildVehicle(GameObject* parent, VehicleKind kind, engine::Color color) {
    return buildVehicle(parent, styleOf(kind), color);
}

}  // namespace vehicle
