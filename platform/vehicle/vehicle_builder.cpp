#include "platform/vehicle/vehicle_builder.h"

#include <array>

#include "platform/engine/audio.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/physics.h"
#include "platform/vehicle/engine_sound.h"
#include "platform/vehicle/raycast_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace vehicle {
namespace {
using engine::GameObject;
using engine::MaterialRef;
using engine::Vec3;

constexpr std::array<const char*, kWheelCount> kWheelNames{"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

GameObject* part(GameObject* parent, const char* name, engine::Shape shape, Vec3 position, Vec3 scale,
                 MaterialRef material) {
    GameObject* object = GameObject::create(name, parent);
    object->transform().setLocalPosition(position);
    object->transform().setLocalScale(scale);
    auto* renderer = object->addComponent<engine::MeshRenderer>();
    renderer->shape = shape;
    renderer->material = std::move(material);
    return object;
}

struct Paints {
    MaterialRef body, glass, tyre, trim;
};

void buildBodywork(GameObject* root, const VehicleTuning& t, const Paints& p) {
    const Vec3 size = t.bodySize;
    const float floor = t.bodyClearance;
    switch (t.kind) {
        case VehicleKind::Car:
            part(root, "Body", engine::Shape::Box, {0, floor + size.y / 2, 0}, size, p.body);
            part(root, "Cabin", engine::Shape::Box, {0, floor + size.y + 0.28f, -0.2f * size.z / 4.2f},
                 {size.x * 0.88f, 0.56f, size.z * 0.5f}, p.glass);
            break;
        case VehicleKind::Bus:
            part(root, "Body", engine::Shape::Box, {0, floor + size.y / 2, 0}, size, p.body);
            part(root, "Windows", engine::Shape::Box, {0, floor + size.y * 0.72f, 0},
                 {size.x + 0.04f, size.y * 0.3f, size.z * 0.94f}, p.glass);
            break;
        case VehicleKind::Truck: {
            const float cabLength = 2.3f, cargoLength = size.z - cabLength - 0.1f;
            part(root, "Cab", engine::Shape::Box, {0, floor + size.y * 0.4f, size.z / 2 - cabLength / 2},
                 {size.x, size.y * 0.8f, cabLength}, p.body);
            part(root, "Windscreen", engine::Shape::Box, {0, floor + size.y * 0.62f, size.z / 2 - 0.05f},
                 {size.x * 0.9f, size.y * 0.25f, 0.14f}, p.glass);
            part(root, "Cargo", engine::Shape::Box, {0, floor + size.y / 2, -size.z / 2 + cargoLength / 2},
                 {size.x, size.y, cargoLength}, p.trim);
            break;
        }
    }
}

GameObject* buildWheel(GameObject* root, size_t index, const VehicleTuning& t, const Paints& p) {
    GameObject* wheel = GameObject::create(kWheelNames[index], root);
    Vec3 rest = RaycastVehicle::connectionPoint(t, index);
    wheel->transform().setLocalPosition({rest.x, t.wheelRadius, rest.z});
    const float d = 2.0f * t.wheelRadius;
    GameObject* tyre = part(wheel, "Tyre", engine::Shape::Cylinder, {0, 0, 0}, {d, t.wheelWidth, d}, p.tyre);
    tyre->transform().setLocalEulerAngles({0, 0, 90});
    // A hub bar shows the wheel turning.
    part(wheel, "Hub", engine::Shape::Box, {0, 0, 0}, {t.wheelWidth + 0.02f, d * 0.7f, d * 0.16f}, p.trim);
    return wheel;
}
}  // namespace

GameObject* buildVehicle(GameObject* parent, VehicleKind kind, engine::Color color) {
    static constexpr std::array<const char*, 3> kNames{"Car", "Bus", "Truck"};
    const VehicleTuning tuning = VehicleTuning::forKind(kind);
    GameObject* root = GameObject::create(kNames[static_cast<size_t>(kind)], parent);

    auto* chassis = root->addComponent<engine::BoxCollider>();
    chassis->size = tuning.bodySize;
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
    controller->engineSound = sound;

    const Paints paints{engine::makeMaterial("paint", color),
                        engine::makeMaterial("glass", engine::Color::rgb(0.16f, 0.2f, 0.26f)),
                        engine::makeMaterial("tyre", engine::Color::rgb(0.08f, 0.08f, 0.08f)),
                        engine::makeMaterial("trim", engine::Color::rgb(0.82f, 0.82f, 0.8f))};
    buildBodywork(root, tuning, paints);
    for (size_t w = 0; w < kWheelCount; ++w)
        controller->wheelVisuals[w] = buildWheel(root, w, tuning, paints);
    return root;
}

}  // namespace vehicle
