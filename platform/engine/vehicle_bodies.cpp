/*
 * Turns short tables of lines into the cross-sections that vehicle bodies are drawn from. Each
 * plan gives a belt line and a glass top line at a few z positions; profileOf() interpolates them
 * with along() into sections for the lower body, the glass and the roof. bodyProfile() builds the
 * profiles on its first call and then looks them up by shape. outline() turns one section into a
 * ring of points, and box() measures those rings. Lengths are in metres.
 */
#include "platform/engine/vehicle_bodies.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A point of the belt line, tail to nose: height of the body's top and bottom, and its width as a share
/// of the full half width (the ends round off).
struct BeltPoint {
    float z, top, bottom, width;
};
/// A point of the glass-house's top line, tail to nose; its first and last sit down on the belt.
struct HousePoint {
    float z, top, halfWidth;
};

/// What a body is drawn from: a few lines that the sections are worked out of.
struct BodyPlan {
    Shape body, glass;
    float halfWidth;
    // Axles are z positions; lowerBody() cuts an arch round each where it lies between the belt's
    // ends.
    float rearAxle, frontAxle, wheelRadius;
    // Must be non-empty and sorted by rising z, since along() reads the ends directly and takes
    // the first point at or beyond z. The same holds for house.
    std::vector<BeltPoint> belt;
    std::vector<HousePoint> house;
    float roofFrom, roofTo;
    /// How far the painted roof stands above the glass.
    float roofRise;
    BodyLamp headlight, taillight, reverseLight;
};

template <class Point, class Value>
float along(const std::vector<Point>& points, float z, Value value) {
    // Outside the line the end value is held, not extrapolated.
    if (z <= points.front().z) return value(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        if (z <= points[i].z) {
            // Linear blend: the sedan's belt top at z = -0.5 lies halfway from -1.9 (0.99) to 0.9
            // (0.93), so it is 0.96. The 1e-4 floor keeps two points at the same z from dividing
            // by zero.
            float t = (z - points[i - 1].z) / std::max(points[i].z - points[i - 1].z, 1e-4f);
            return value(points[i - 1]) + (value(points[i]) - value(points[i - 1])) * t;
        }
    }
    return value(points.back());
}

std::vector<BodySection> lowerBody(const BodyPlan& plan) {
    std::vector<float> stations;
    for (const BeltPoint& p : plan.belt) stations.push_back(p.z);
    const float archRadius = plan.wheelRadius * 1.18f;
    for (float axle : {plan.rearAxle, plan.frontAxle}) {
        // The arch's rim, and a station just past each foot so the sill stays flat up to it.
        constexpr int kArchSteps = 6;
        // Steps of equal angle, so the stations crowd towards the feet, where the arch is
        // steepest.
        for (int i = 0; i <= kArchSteps; ++i)
            stations.push_back(axle - archRadius * std::cos(3.14159265f * i / kArchSteps));
        stations.push_back(axle - archRadius - 0.02f);
        stations.push_back(axle + archRadius + 0.02f);
    }
    const float tail = plan.belt.front().z, nose = plan.belt.back().z;
    std::sort(stations.begin(), stations.end());
    std::vector<BodySection> sections;
    for (float z : stations) {
        // The truck's rear arch falls behind its cab and is dropped here. Stations closer than 1
        // cm merge into the earlier one: the sedan's belt point at 0.9 goes, since the front
        // arch's foot already stands at 0.899.
        if (z < tail || z > nose || (!sections.empty() && z - sections.back().z < 0.01f)) continue;
        float bottom = along(plan.belt, z, [](const BeltPoint& p) { return p.bottom; });
        for (float axle : {plan.rearAxle, plan.frontAxle}) {
            float d = std::abs(z - axle);
            // Inside the arch the bottom follows a circle centred at wheel radius height: over the
            // sedan's axle 0.34 + 0.401 = 0.741, against 0.3 on the belt. max() keeps a belt
            // bottom that is already higher.
            if (d < archRadius)
                bottom = std::max(bottom, plan.wheelRadius + std::sqrt(archRadius * archRadius - d * d));
        }
        float top = along(plan.belt, z, [](const BeltPoint& p) { return p.top; });
        float half = plan.halfWidth * along(plan.belt, z, [](const BeltPoint& p) { return p.width; });
        // The sill is 6% narrower than the belt, so the sides lean in towards the ground.
        sections.push_back({z, bottom, top, half * 0.94f, half});
    }
    return sections;
}

std::vector<BodySection> glassHouse(const BodyPlan& plan) {
    std::vector<BodySection> sections;
    for (const HousePoint& p : plan.house) {
        // The glass starts inside the body, below the rounded shoulder of the belt.
        float belt = along(plan.belt, p.z, [](const BeltPoint& b) { return b.top; }) - 0.05f;
        float half = plan.halfWidth * along(plan.belt, p.z, [](const BeltPoint& b) { return b.width; });
        // The foot takes 86% of the body's half width, which sets it in from the sides; at the
        // sedan's first point that is 0.774. max() leaves at least 2 cm of height where the top
        // line comes down to the belt.
        sections.push_back({p.z, belt, std::max(p.top, belt + 0.02f), half * 0.86f, p.halfWidth});
    }
    return sections;
}

std::vector<BodySection> roof(const BodyPlan& plan) {
    auto top = [&](float z) { return along(plan.house, z, [](const HousePoint& p) { return p.top; }); };
    auto half = [&](float z) {
        return along(plan.house, z, [](const HousePoint& p) { return p.halfWidth; });
    };
    std::vector<float> stations{plan.roofFrom};
    // Strict comparisons: a house point at either end would repeat a station added outside the
    // loop.
    for (const HousePoint& p : plan.house)
        if (p.z > plan.roofFrom && p.z < plan.roofTo) stations.push_back(p.z);
    stations.push_back(plan.roofTo);
    std::vector<BodySection> sections;
    for (size_t i = 0; i < stations.size(); ++i) {
        float z = stations[i];
        // The ends taper into the glass so the roof's edge reads as a panel, not a lid.
        bool end = i == 0 || i + 1 == stations.size();
        float lift = end ? 0.0f : plan.roofRise;
        float foot = end ? half(z) - 0.02f : half(z) + 0.03f;
        // Starts 6 cm below the glass top so that the panel overlaps it. For the sedan at z =
        // -0.85, with glass top 1.4 and half width 0.66, the panel runs from 1.34 to 1.43, with
        // half widths 0.69 below and 0.64 above.
        sections.push_back({z, top(z) - 0.06f, top(z) + lift, foot, half(z) - (end ? 0.04f : 0.02f)});
    }
    return sections;
}

BodyProfile profileOf(const BodyPlan& plan) {
    BodyProfile profile;
    profile.body = plan.body;
    profile.glass = plan.glass;
    profile.lower = lowerBody(plan);
    profile.glassHouse = glassHouse(plan);
    profile.roof = roof(plan);
    profile.headlight = plan.headlight;
    profile.taillight = plan.taillight;
    profile.reverseLight = plan.reverseLight;
    return profile;
}

// Axles and wheel sizes match the vehicles' tunings: the car's three bodies share its 2.6 m wheelbase.
const BodyPlan kSedan{Shape::SedanBody,
                      Shape::SedanGlass,
                      0.9f,
                      -1.3f,
                      1.3f,
                      0.34f,
                      {{-2.22f, 0.8f, 0.44f, 0.84f},
                       {-2.12f, 0.95f, 0.34f, 0.93f},
                       {-1.9f, 0.99f, 0.3f, 1.0f},
                       {0.9f, 0.93f, 0.3f, 1.0f},
                       {1.8f, 0.87f, 0.3f, 1.0f},
                       {2.05f, 0.82f, 0.32f, 0.96f},
                       {2.2f, 0.7f, 0.38f, 0.88f}},
                      {{-1.55f, 0.99f, 0.8f},
                       {-1.25f, 1.22f, 0.7f},
                       {-0.85f, 1.4f, 0.66f},
                       {0.1f, 1.43f, 0.68f},
                       {0.5f, 1.22f, 0.74f},
                       {0.95f, 0.95f, 0.8f}},
                      -0.9f,
                      0.15f,
                      0.03f,
                      {{0.58f, 0.74f, 2.14f}, {0.42f, 0.12f, 0.14f}},
                      {{0.6f, 0.86f, -2.14f}, {0.38f, 0.13f, 0.12f}},
                      {{0.3f, 0.86f, -2.16f}, {0.16f, 0.1f, 0.1f}}};

const BodyPlan kCoupe{Shape::CoupeBody,
                      Shape::CoupeGlass,
                      0.9f,
                      -1.3f,
                      1.3f,
                      0.34f,
                      {{-2.25f, 0.82f, 0.42f, 0.84f},
                       {-2.15f, 0.92f, 0.32f, 0.94f},
                       {-1.9f, 0.95f, 0.28f, 1.0f},
                       {0.9f, 0.86f, 0.28f, 1.0f},
                       {1.9f, 0.78f, 0.28f, 1.0f},
                       {2.12f, 0.72f, 0.3f, 0.95f},
                       {2.25f, 0.6f, 0.36f, 0.86f}},
                      {{-1.95f, 0.95f, 0.82f},
                       {-1.2f, 1.12f, 0.7f},
                       {-0.55f, 1.28f, 0.64f},
                       {0.0f, 1.3f, 0.65f},
                       {0.45f, 1.1f, 0.72f},
                       {0.95f, 0.87f, 0.8f}},
                      -0.6f,
                      0.05f,
                      0.03f,
                      {{0.6f, 0.66f, 2.19f}, {0.44f, 0.09f, 0.14f}},
                      {{0.6f, 0.84f, -2.18f}, {0.42f, 0.1f, 0.12f}},
                      {{0.3f, 0.84f, -2.2f}, {0.16f, 0.08f, 0.1f}}};

// The glass climbs from 1.0 to 1.45 within 8 cm at the tail, which makes the rear window nearly
// upright.
const BodyPlan kHatchback{Shape::HatchbackBody,
                          Shape::HatchbackGlass,
                          0.86f,
                          -1.3f,
                          1.3f,
                          0.34f,
                          {{-1.85f, 0.92f, 0.4f, 0.9f},
                           {-1.78f, 1.0f, 0.32f, 0.97f},
                           {-1.6f, 1.02f, 0.3f, 1.0f},
                           {0.9f, 0.95f, 0.3f, 1.0f},
                           {1.7f, 0.88f, 0.3f, 1.0f},
                           {1.9f, 0.8f, 0.33f, 0.95f},
                           {2.0f, 0.68f, 0.4f, 0.86f}},
                          {{-1.76f, 1.0f, 0.76f},
                           {-1.68f, 1.45f, 0.64f},
                           {-1.3f, 1.52f, 0.64f},
                           {0.1f, 1.52f, 0.66f},
                           {0.55f, 1.25f, 0.72f},
                           {1.0f, 0.96f, 0.78f}},
                          -1.62f,
                          0.15f,
                          0.03f,
                          {{0.56f, 0.74f, 1.95f}, {0.4f, 0.12f, 0.14f}},
                          {{0.68f, 1.12f, -1.78f}, {0.14f, 0.3f, 0.12f}},
                          {{0.42f, 0.94f, -1.82f}, {0.14f, 0.08f, 0.1f}}};

// Four belt points are enough for a box; the arches, 0.5 + 0.59 = 1.09 high, stay below the belt
// top at 1.7.
const BodyPlan kBus{Shape::BusBody,
                    Shape::BusGlass,
                    1.25f,
                    -2.8f,
                    2.8f,
                    0.5f,
                    {{-5.0f, 1.45f, 0.55f, 0.96f},
                     {-4.92f, 1.7f, 0.45f, 1.0f},
                     {4.85f, 1.7f, 0.45f, 1.0f},
                     {5.0f, 1.45f, 0.55f, 0.96f}},
                    {{-4.96f, 1.65f, 1.12f}, {-4.9f, 2.6f, 1.1f}, {4.75f, 2.6f, 1.1f}, {4.97f, 1.65f, 1.1f}},
                    -4.9f,
                    4.75f,
                    0.4f,
                    {{0.85f, 0.78f, 4.98f}, {0.36f, 0.2f, 0.12f}},
                    {{0.95f, 1.05f, -4.98f}, {0.2f, 0.4f, 0.12f}},
                    {{0.95f, 0.7f, -5.0f}, {0.16f, 0.12f, 0.1f}}};

// Only the cab: the cargo box and the frame under it are plain parts of the vehicle.
const BodyPlan kTruck{
    Shape::TruckBody,
    Shape::TruckGlass,
    1.25f,
    -2.5f,
    2.5f,
    0.52f,
    {{2.0f, 1.9f, 0.55f, 1.0f}, {4.1f, 1.9f, 0.55f, 1.0f}, {4.3f, 1.7f, 0.65f, 0.95f}},
    {{2.04f, 1.9f, 1.18f}, {2.1f, 2.95f, 1.16f}, {4.0f, 2.95f, 1.16f}, {4.24f, 1.9f, 1.18f}},
    2.1f,
    4.0f,
    0.12f,
    {{0.85f, 0.95f, 4.28f}, {0.4f, 0.2f, 0.12f}},
    {{0.95f, 0.85f, -4.3f}, {0.2f, 0.3f, 0.12f}},
    {{0.6f, 0.85f, -4.31f}, {0.16f, 0.12f, 0.1f}}};

float shapedPower(float value, float exponent) {
    // The sign is put back afterwards because pow() of a negative base with a fractional exponent
    // is NaN. Exponent 2 leaves the value as it is, an ellipse; higher ones push it outwards:
    // 0.707 becomes 0.82 at 3.5 and 0.89 at 6.
    return std::copysign(std::pow(std::abs(value), 2.0f / exponent), value);
}

// As finely as the renderer cuts the outlines, so the box is the one its meshes fill.
constexpr int kOutlinePoints = 16;

}  // namespace

// Starts at the middle of the +x side and goes up from there; the last point does not repeat the
// first, so a caller that needs a closed ring must join them.
std::vector<Vec3> BodySection::outline(int points) const {
    std::vector<Vec3> ring;
    // The floor keeps a flat section from collapsing to a line.
    const float middle = (bottom + top) * 0.5f, halfHeight = std::max((top - bottom) * 0.5f, 0.01f);
    for (int k = 0; k < points; ++k) {
        float angle = 2 * 3.14159265f * k / points;
        float c = std::cos(angle), s = std::sin(angle);
        // The lower half gets the squarer corners, the upper half the rounder shoulder.
        float exponent = s < 0 ? 6.0f : 3.5f;
        float y = shapedPower(s, exponent);
        // y runs from -1 to 1, so the half width blends from the bottom's to the top's; at y = 0
        // it is their mean.
        float half = halfWidthBottom + (halfWidthTop - halfWidthBottom) * (y * 0.5f + 0.5f);
        ring.push_back({half * shapedPower(c, exponent), middle + halfHeight * y, z});
    }
    return ring;
}

BodyProfile::Box BodyProfile::box() const {
    Vec3 low(1e9f), high(-1e9f);
    for (const auto* part : {&lower, &glassHouse, &roof}) {
        for (const BodySection& s : *part) {
            for (const Vec3& p : s.outline(kOutlinePoints)) {
                low = glm::min(low, p);
                high = glm::max(high, p);
            }
        }
    }
    // Centre and full extent: the sedan's z from -2.22 to 2.2 gives -0.01 and 4.42. Lamps are not
    // counted.
    return {(low + high) * 0.5f, high - low};
}

const BodyProfile& bodyProfile(Shape shape) {
    // Built once and kept until the program ends, so the returned reference may be held.
    static const BodyProfile kProfiles[] = {profileOf(kSedan), profileOf(kCoupe), profileOf(kHatchback),
                                            profileOf(kBus), profileOf(kTruck)};
    for (const BodyProfile& profile : kProfiles)
        if (profile.body == shape || profile.glass == shape) return profile;
    // A shape that belongs to no plan gets the sedan.
    return kProfiles[0];
}

}  // namespace engine
