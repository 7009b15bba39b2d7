#include "game/menu/garage.h"
#include "game/menu/garage_camera.h"
#include "game/scenes/menu_scene_parts.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_builder.h"

namespace game::menu_scene {
namespace {

using engine::GameObject;
using engine::MaterialRef;
using engine::Shape;
using engine::Vec3;
namespace build = engine::build;

enum class Body { Car, Bus, Truck };

struct Paints {
    MaterialRef glass = engine::makeMaterial("glass", engine::Color::hex(0x9fc7e0));
    MaterialRef tyre = engine::makeMaterial("tyre", engine::Color::hex(0x1e1e22));
    MaterialRef trim = engine::makeMaterial("trim", engine::Color::hex(0xb8bcc4));
};

void wheels(GameObject* root, const Paints& p, float halfWidth, float front, float rear, float radius) {
    for (float z : {front, rear})
        for (float x : {-halfWidth, halfWidth})
            build::shape("Wheel", root, Shape::Cylinder, {x, radius, z}, {radius * 2, 0.3f, radius * 2},
                         p.tyre, {0, 0, 90});
}

/// A vehicle drawn with plain shapes; origin on the ground, nose along +Z.
GameObject* vehicleModel(std::string name, GameObject* parent, Body body, MaterialRef paint,
                         const Paints& p) {
    GameObject* root = build::empty(std::move(name), parent);
    switch (body) {
        case Body::Car:
            build::shape("Body", root, Shape::Box, {0, 0.65f, 0}, {1.8f, 0.7f, 4.2f}, paint);
            build::shape("Cabin", root, Shape::Box, {0, 1.28f, -0.2f}, {1.6f, 0.56f, 2.1f}, p.glass);
            wheels(root, p, 0.85f, 1.35f, -1.35f, 0.36f);
            break;
        case Body::Bus:
            build::shape("Body", root, Shape::Box, {0, 1.8f, 0}, {2.5f, 2.8f, 10.0f}, paint);
            build::shape("Windows", root, Shape::Box, {0, 2.4f, 0}, {2.54f, 0.8f, 9.4f}, p.glass);
            wheels(root, p, 1.15f, 3.4f, -3.4f, 0.5f);
            break;
        case Body::Truck:
            build::shape("Cab", root, Shape::Box, {0, 1.5f, 2.9f}, {2.4f, 2.2f, 2.2f}, paint);
            build::shape("Windscreen", root, Shape::Box, {0, 2.0f, 4.0f}, {2.1f, 0.7f, 0.1f}, p.glass);
            build::shape("Cargo", root, Shape::Box, {0, 1.9f, -1.2f}, {2.5f, 3.0f, 5.6f}, p.trim);
            wheels(root, p, 1.1f, 2.9f, -2.6f, 0.5f);
            break;
    }
    return root;
}

std::vector<MaterialRef> bodyPaints() {
    const uint32_t colours[kListVehicles] = {0xd3302f, 0xf2b705, 0x2f6fd3, 0x2f9e52, 0xe8e8ea, 0x2a2a30};
    std::vector<MaterialRef> paints;
    for (int i = 0; i < kListVehicles; ++i)
        paints.push_back(engine::makeMaterial("body" + std::to_string(i), engine::Color::hex(colours[i])));
    return paints;
}

/// Car, bus and truck on a ring of stands, each seen from its camera station outside the ring.
GarageCamera* buildGarage(const std::vector<MaterialRef>& bodies, const Paints& p) {
    GameObject* garage = build::empty("Garage");
    garage->addComponent<Garage>();
    build::shape("Floor", garage, Shape::Plane, {0, 0, 0}, {60, 1, 60},
                 engine::makeMaterial("garage floor", engine::Color::hex(0x5b5f66)));
    GameObject* target = build::empty("CameraTarget", garage, {0, 1.0f, 0});
    target->transform().setLocalEulerAngles({0, 180, 0});
    const char* stands[] = {"CarStand", "BusStand", "TruckStand"};
    const char* vehicles[] = {"GarageCar", "GarageBus", "GarageTruck"};
    const Body bodiesByStand[] = {Body::Car, Body::Bus, Body::Truck};
    std::vector<Vec3> stations;
    for (int i = 0; i < 3; ++i) {
        const float yaw = 120.0f * static_cast<float>(i);
        const Vec3 out = engine::eulerToQuat({0, yaw, 0}) * engine::kForward;
        GameObject* stand = build::shape(stands[i], garage, Shape::Cylinder, out * 4.5f, {9, 0.1f, 9},
                                         engine::makeMaterial("stand", engine::Color::hex(0x8a8f98)));
        stand->transform().setLocalEulerAngles({0, yaw + 90, 0});
        vehicleModel(vehicles[i], garage, bodiesByStand[i], bodies[static_cast<size_t>(i)], p)
            ->transform()
            .setLocalPosition(out * 4.5f + Vec3{0, 0.1f, 0});
        garage->findChild(vehicles[i])->transform().setLocalEulerAngles({0, yaw + 90, 0});
        stations.push_back(out * 14.0f + Vec3{0, 3.5f, 0});
    }
    GameObject* cameraObject = build::empty("Main Camera", nullptr, stations[0]);
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->fieldOfView = 50.0f;
    cameraObject->transform().lookAt(target->transform().position());
    auto* garageCamera = cameraObject->addComponent<GarageCamera>();
    garageCamera->target = target;
    garageCamera->camPosition = stations;
    return garageCamera;
}

}  // namespace

World buildWorld() {
    Paints paints;
    World world;
    world.bodies = bodyPaints();
    world.garageCamera = buildGarage(world.bodies, paints);
    // The vehicle list's showroom stands apart; the list's own camera looks at it.
    GameObject* showroom = build::empty("Showroom", nullptr, {0, 0, 80});
    build::shape("ShowroomFloor", showroom, Shape::Cylinder, {0, 0, 0}, {12, 0.1f, 12},
                 engine::makeMaterial("showroom floor", engine::Color::hex(0x3c4250)));
    world.showPoint = build::empty("ShowPoint", showroom, {0, 0.1f, 0});
    world.showPoint->transform().setLocalEulerAngles({0, 150, 0});
    GameObject* models = build::empty("VehicleModels");
    const Body kinds[kListVehicles] = {Body::Car, Body::Bus, Body::Truck, Body::Car, Body::Car, Body::Car};
    for (int i = 0; i < kListVehicles; ++i)
        world.models.emplace_back(vehicleModel("Vehicle" + std::to_string(i), models, kinds[i],
                                               world.bodies[static_cast<size_t>(i)], paints));
    models->setActive(false);
    return world;
}

}  // namespace game::menu_scene
