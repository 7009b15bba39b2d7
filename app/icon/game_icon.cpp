/*
 * Paints the icon from distance shapes on a square centred on zero with y pointing up, then
 * converts the pixels for the caller. Later fills cover earlier ones, so the order of calls is the
 * stacking order: plate, border, letter, car.
 */
#include "app/icon/game_icon.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sprite_painter.h"

namespace app {
namespace {

using engine::Color;
using engine::Vec2;
namespace sdf = render::sdf;

constexpr Color kSignBlue{0.1f, 0.34f, 0.78f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kCarRed{0.86f, 0.16f, 0.12f, 1};
constexpr Color kTyre{0.08f, 0.08f, 0.1f, 1};
constexpr Color kGlass{0.7f, 0.86f, 0.96f, 1};

// The parking sign's letter, drawn with the same strokes at every size.
float letterP(Vec2 q) {
    constexpr float stroke = 0.12f;
    float d = sdf::segment(q, {-0.3f, -0.12f}, {-0.3f, 0.62f}, stroke);
    d = sdf::unite(d, sdf::segment(q, {-0.3f, 0.62f}, {0.05f, 0.62f}, stroke));
    d = sdf::unite(d, sdf::segment(q, {-0.3f, 0.2f}, {0.05f, 0.2f}, stroke));
    // The arc's centre lies midway between the bars at 0.62 and 0.2 and its radius is half their
    // gap, so its ends meet the bars.
    return sdf::unite(d, sdf::arc(q, {0.05f, 0.41f}, 0.21f, stroke, -90, 90));
}

// A car seen from the side, parked along the bottom of the sign.
void car(render::SpritePainter& p) {
    p.fillOutlined(
        [](Vec2 q) {
            return sdf::box(q, {0.02f, -0.52f}, {0.5f, 0.1f}, 0.07f);
        },
        kCarRed, kWhite, 0.03f);
    p.fill([](Vec2 q) { return sdf::box(q, {-0.04f, -0.37f}, {0.26f, 0.08f}, 0.08f); }, kCarRed);
    p.fill([](Vec2 q) { return sdf::box(q, {-0.04f, -0.37f}, {0.19f, 0.045f}, 0.03f); }, kGlass);
    // The wheels come after the body so that they cover its lower edge.
    for (float x : {-0.3f, 0.34f}) {
        p.fill([x](Vec2 q) { return sdf::circle(q, {x, -0.64f}, 0.11f); }, kTyre);
        p.fill([x](Vec2 q) { return sdf::circle(q, {x, -0.64f}, 0.045f); }, kWhite);
    }
}

}  // namespace

std::vector<uint8_t> paintGameIcon(int size) {
    render::SpritePainter painter(size);
    painter.fill([](Vec2 q) { return sdf::box(q, {0, 0}, {0.94f, 0.94f}, 0.22f); }, kSignBlue);
    painter.fill(
        [](Vec2 q) {
            // The absolute distance less 0.035 turns the box into a band reaching 0.035 to both
            // sides of its outline.
            return std::abs(sdf::box(q, {0, 0}, {0.84f, 0.84f}, 0.14f)) - 0.035f;
        },
        kWhite);
    painter.fill(letterP, kWhite);
    car(painter);
    std::vector<uint8_t> rgba = painter.pixels();
    // The painter blends premultiplied; PNG stores straight alpha.
    for (size_t i = 0; i < rgba.size(); i += 4) {
        int alpha = rgba[i + 3];
        // Zero cannot be divided by and 255 changes nothing. Otherwise half of alpha is added to
        // round: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        if (alpha == 0 || alpha == 255) continue;
        for (size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<uint8_t>(std::min(255, (rgba[i + c] * 255 + alpha / 2) / alpha));
    }
    return rgba;
}

}  // namespace app
