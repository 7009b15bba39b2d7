/*
 * Builds the visible parts of a vehicle as children of a root and maps between body styles and
 * driving kinds. Body, glass and lamps take their places from the engine's profile of the style's
 * shape, while wheels and truck bed also need the tuning, so style and tuning must belong
 * together. The materials that change later, paint and the two lamp materials, are returned with
 * the wheel objects in a VehicleLook. The parts are only drawn: they get a renderer and no
 * collider.
 */
#include "platform/vehicle/vehicle_look.h"

#include "platform/engine/vehicle_bodies.h"

namespace vehicle {
namespace {

using engine::GameObject;
using engine::MaterialRef;
using engine::Shape;
using engine::Vec3;

// Indexed by wheel number, so the order has to match that of connectionPoint() and
// VehicleLook::wheels.
constexpr std::array<const char*, kWheelCount> kWheelNames{"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

GameObject* part(GameObject* parent, const char* name, Shape shape, Vec3 position, Vec3 scale,
                 MaterialRef material, bool castShadows = true) {
    GameObject* object = GameObject::create(name, parent);
    object->transform().setLocalPosition(position);
    object->transform().setLocalScale(scale);
    auto* renderer = object->addComponent<engine::MeshRenderer>();
    renderer->shape = shape;
    renderer->material = std::move(material);
    renderer->castShadows = castShadows;
    return object;
}

MaterialRef material(const char* name, engine::Color color, float gloss, bool emissive = false) {
    MaterialRef m = engine::makeMaterial(name, color, emissive);
    m->gloss = gloss;
    return m;
}

Shape bodyShape(BodyStyle style) {
    switch (style) {
        case BodyStyle::Bus:
            return Shape::BusBody;
        case BodyStyle::Truck:
            return Shape::TruckBody;
        case BodyStyle::Coupe:
            return Shape::CoupeBody;
        case BodyStyle::Hatchback:
            return Shape::HatchbackBody;
        // Car and Taxi share the sedan body; the taxi differs by its roof sign. Naming them
        // instead of using a default lets a compiler warn about a style added later.
        case BodyStyle::Car:
        case BodyStyle::Taxi:
            break;
    }
    return Shape::SedanBody;
}

/// A lamp and its mirror image on the left.
void lampPair(GameObject* root, const char* name, const engine::BodyLamp& lamp, const MaterialRef& material) {
    for (float side : {1.0f, -1.0f})
        part(root, name, Shape::Box, {lamp.center.x * side, lamp.center.y, lamp.center.z}, lamp.size,
             material, false);
}

// Fills the space behind the cab with a cargo box on a lower, narrower frame, both ending at the
// tail. With the truck's tuning the tail is at -4.3 and the top at 0.45 + 2.9 = 3.35, so the cargo
// box is 3.35 - 1.05 = 2.3 high, centred at 2.2.
void truckBed(GameObject* root, const VehicleTuning& t, const engine::BodyProfile::Box& cab) {
    const float cabBack = cab.center.z - cab.size.z / 2, tail = -t.bodySize.z / 2;
    const float top = t.bodyClearance + t.bodySize.y, floor = 1.05f;
    // The 0.1 taken off cabBack leaves a gap between cab and cargo, so it has to appear in both
    // the position and the length.
    part(root, "Cargo", Shape::Box, {0, (top + floor) / 2, (cabBack - 0.1f + tail) / 2},
         {t.bodySize.x, top - floor, cabBack - 0.1f - tail},
         material("cargo", engine::Color::hex(0xe4e6e8), 0.2f));
    // The width keeps the frame between the wheels: 2.0 - 0.35 - 0.1 = 1.55 for the truck. It
    // begins under the middle of the cab, so no gap shows behind the cab.
    part(root, "Frame", Shape::Box, {0, (floor + t.bodyClearance) / 2, (cab.center.z + tail) / 2},
         {t.track - t.wheelWidth - 0.1f, floor - t.bodyClearance, cab.center.z - tail},
         material("frame", engine::Color::hex(0x2a2b2e), 0.0f));
}

GameObject* wheel(GameObject* root, size_t index, const VehicleTuning& t, const MaterialRef& tyre,
                  const MaterialRef& rim) {
    GameObject* w = GameObject::create(kWheelNames[index], root);
    Vec3 rest = RaycastVehicle::connectionPoint(t, index);
    // Only x and z come from the connection point. A height of one wheel radius rests the tyre on
    // the ground at y = 0 until the controller writes real poses.
    w->transform().setLocalPosition({rest.x, t.wheelRadius, rest.z});
    const Vec3 size{t.wheelWidth, 2 * t.wheelRadius, 2 * t.wheelRadius};
    // The body's shadow covers the wheels' own.
    part(w, "Tyre", Shape::Tyre, {0, 0, 0}, size, tyre, false);
    part(w, "Rim", Shape::Rim, {0, 0, 0}, size, rim, false);
    return w;
}

}  // namespace

VehicleKind kindOf(BodyStyle style) {
    switch (style) {
        case BodyStyle::Bus:
            return VehicleKind::Bus;
        case BodyStyle::Truck:
            return VehicleKind::Truck;
        default:
            return VehicleKind::Car;
    }
}

std::string_view styleName(BodyStyle style) {
    // The style's number is the index, so the names must stay in enum order, and a new style needs
    // its name here.
    static constexpr std::array<std::string_view, kBodyStyleCount> kNames{"Car",   "Bus",  "Truck",
                                                                          "Coupe", "Taxi", "Hatchback"};
    return kNames[static_cast<size_t>(style)];
}

BodyStyle styleOf(VehicleKind kind) {
    // Works only as long as VehicleKind numbers its kinds the way BodyStyle numbers the styles of
    // the same name.
    return static_cast<BodyStyle>(static_cast<int>(kind));
}

MaterialRef carPaint(engine::Color color) {
    return material("paint", color, 0.55f);
}

VehicleLook buildVehicleLook(GameObject* root, BodyStyle style, MaterialRef paint,
                             const VehicleTuning& tuning) {
    VehicleLook look;
    look.paint = std::move(paint);
    // Emissive from the start, so braking changes only the colour; the reverse lamps below have
    // their emission switched as well.
    look.brakeLamps = material("brake lamps", lamp_colors::brakeOff, 0.3f, true);
    look.reverseLamps = material("reverse lamps", lamp_colors::reverseOff, 0.5f);
    const engine::BodyProfile& profile = engine::bodyProfile(bodyShape(style));
    const engine::BodyProfile::Box box = profile.box();
    // Body and glass are given the same centre and size, which keeps the windows lined up with the
    // shell.
    part(root, "Body", profile.body, box.center, box.size, look.paint);
    part(root, "Glass", profile.glass, box.center, box.size,
         material("glass", engine::Color::rgb(0.1f, 0.13f, 0.17f), 0.9f));
    lampPair(root, "Headlight", profile.headlight,
             material("headlights", engine::Color::rgb(1, 0.97f, 0.86f), 0, true));
    lampPair(root, "TailLight", profile.taillight, look.brakeLamps);
    lampPair(root, "ReverseLight", profile.reverseLight, look.reverseLamps);
    if (style == BodyStyle::Truck) truckBed(root, tuning, box);
    if (style == BodyStyle::Taxi) {
        const float roofTop = box.center.y + box.size.y / 2;
        // The sign is 0.22 high and centred 0.08 above the roof, so its lowest 0.03 sinks into the
        // roof and no gap shows.
        part(root, "TaxiSign", Shape::Box, {0, roofTop + 0.08f, -0.35f}, {0.62f, 0.22f, 0.3f},
             material("taxi sign", engine::Color::rgb(1.0f, 0.9f, 0.5f), 0, true));
    }
    const MaterialRef tyre = material("tyre", engine::Color::rgb(0.07f, 0.07f, 0.075f), 0.05f);
    const MaterialRef rim = material("rim", engine::Color::rgb(0.78f, 0.79f, 0.8f), 0.7f);
    for (size_t w = 0; w < kWheelCount; ++w) look.wheels[w] = wheel(root, w, tuning, tyre, rim);
    return look;
}

}  // namespace vehicle
