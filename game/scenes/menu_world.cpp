/*
 * Builds the 3D side of the menu: a garage with three vehicles on a ring and its camera, and a
 * separate showroom with the models for the vehicle list. buildWorld makes the body paints first,
 * because the garage and the list's models both take theirs from World::bodies. What the menu
 * needs later, such as the garage camera, the show point and the models, leaves in the returned
 * World.
 */
#include "game/menu/garage.h"
#include "game/menu/garage_camera.h"
#include "game/scenes/menu_scene_parts.h"
#include "game/scenes/vehicle_paint.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_builder.h"
#include "platform/vehicle/vehicle_look.h"

namespace game::menu_scene {
namespace {

using engine::GameObject;
using engine::MaterialRef;
using engine::Shape;
using engine::Vec3;
namespace build = engine::build;

using vehicle::BodyStyle;

/// A vehicle as it looks in the levels, standing still; origin on the ground, nose along +Z.
GameObject* vehicleModel(std::string name, GameObject* parent, BodyStyle style, MaterialRef paint) {
    // The tuning is derived from the style, so a model's look and its tuning cannot come from
    // different vehicles.
    GameObject* root = build::empty(std::move(name), parent);
    vehicle::buildVehicleLook(root, style, std::move(paint),
                              vehicle::VehicleTuning::forKind(vehicle::kindOf(style)));
    return root;
}

// Entry i is the paint of vehicle i, with the colour it has at the time of this call.
std::vector<MaterialRef> bodyPaints(engine::Engine& engine) {
    std::vector<MaterialRef> paints;
    for (int i = 0; i < kListVehicles; ++i) paints.push_back(vehicle::carPaint(vehicleColour(engine, i)));
    return paints;
}

/// Car, bus and truck on a ring of stands, each seen from its camera station outside the ring.
GarageCamera* buildGarage(const std::vector<MaterialRef>& bodies) {
    GameObject* garage = build::empty("Garage");
    garage->addComponent<Garage>();
    build::shape("Floor", garage, Shape::Plane, {0, 0, 0}, {60, 1, 60},
                 engine::makeMaterial("garage floor", engine::Color::hex(0x5b5f66)));
    GameObject* target = build::empty("CameraTarget", garage, {0, 1.0f, 0});
    target->transform().setLocalEulerAngles({0, 180, 0});
    const char* stands[] = {"CarStand", "BusStand", "TruckStand"};
    const char* vehicles[] = {"GarageCar", "GarageBus", "GarageTruck"};
    const BodyStyle bodiesByStand[] = {BodyStyle::Car, BodyStyle::Bus, BodyStyle::Truck};
    std::vector<Vec3> stations;
    for (int i = 0; i < 3; ++i) {
        const float yaw = 120.0f * static_cast<float>(i);
        // The direction from the centre to stand i. The yaws are 0, 120 and 240; yaw 0 gives +Z,
        // so the first stand lies at (0, 0, 4.5) and its station at (0, 3.5, 14).
        const Vec3 out = engine::eulerToQuat({0, yaw, 0}) * engine::kForward;
        GameObject* stand = build::shape(stands[i], garage, Shape::Cylinder, out * 4.5f, {9, 0.1f, 9},
                                         engine::makeMaterial("stand", engine::Color::hex(0x8a8f98)));
        stand->transform().setLocalEulerAngles({0, yaw + 90, 0});
        // Indexing the paints by stand works because car, bus and truck are also the first three
        // vehicles of the list. The 0.1 lifts the vehicle onto its stand.
        vehicleModel(vehicles[i], garage, bodiesByStand[i], bodies[static_cast<size_t>(i)])
            ->transform()
            .setLocalPosition(out * 4.5f + Vec3{0, 0.1f, 0});
        // Turned like its stand: the extra 90 degrees set the vehicle across the line to its
        // station, so the camera sees it from the side.
        garage->findChild(vehicles[i])->transform().setLocalEulerAngles({0, yaw + 90, 0});
        // Stations are used as world positions though the stands are local to the garage; the two
        // agree as long as the garage stays at the origin, unturned.
        stations.push_back(out * 14.0f + Vec3{0, 3.5f, 0});
    }
    // Starts at the first station, facing the target, so the car is in view from the beginning.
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

World buildWorld(engine::Engine& engine) {
    World world;
    world.bodies = bodyPaints(engine);
    world.garageCamera = buildGarage(world.bodies);
    // The vehicle list's showroom stands apart; the list's own camera looks at it.
    GameObject* showroom = build::empty("Showroom", nullptr, {0, 0, 80});
    build::shape("ShowroomFloor", showroom, Shape::Cylinder, {0, 0, 0}, {26, 0.1f, 26},
                 engine::makeMaterial("showroom floor", engine::Color::hex(0x3c4250)));
    world.showPoint = build::empty("ShowPoint", showroom, {0, 0.1f, 0});
    // The showroom camera stands on the -Z side of this point, so a nose at 150 degrees points
    // toward it, 30 degrees off its line.
    world.showPoint->transform().setLocalEulerAngles({0, 150, 0});
    GameObject* models = build::empty("VehicleModels");
    // The list shows the six in their stored order, which is BodyStyle's.
    for (int i = 0; i < kListVehicles; ++i)
        world.models.emplace_back(vehicleModel("Vehicle" + std::to_string(i), models,
                                               static_cast<BodyStyle>(i),
                                               world.bodies[static_cast<size_t>(i)]));
    // Switching off the holder hides the six models together; the list reaches them through
    // World::models.
    models->setActive(false);
    return world;
}

}  // namespace game::menu_scene
