/*
 * Rasterises pictures on the CPU from signed distance functions. Each fill samples its shape at
 * the pixel centres, turns the distance into edge coverage and blends the colour over what is
 * already in premultiplied_, so the order of the calls is the stacking order. The blending stays
 * in floats until pixels() rounds to bytes, so layers don't pile up rounding errors. The sdf
 * functions keep no state and return distances in picture units, which fill relies on to make
 * edges one pixel soft.
 */
#include "platform/render/sprite_painter.h"

#include <algorithm>
#include <cmath>

namespace render {

using engine::Vec2;

SpritePainter::SpritePainter(int size)
    : size_(size), premultiplied_(static_cast<size_t>(size * size), engine::Vec4(0)) {}

void SpritePainter::fill(const Distance& shape, engine::Color color) {
    const float unitsPerPixel = 2.0f / size_;
    for (int row = 0; row < size_; ++row) {
        for (int col = 0; col < size_; ++col) {
            // Samples pixel centres and flips y, as row 0 is the top: at size 4 a pixel is 0.5
            // units and row 0 lies at y = 0.75.
            Vec2 p{(col + 0.5f) * unitsPerPixel - 1.0f, 1.0f - (row + 0.5f) * unitsPerPixel};
            // Coverage runs from 1 half a pixel inside the edge to 0 half a pixel outside; a
            // distance of 0 gives 0.5.
            float coverage = std::clamp(0.5f - shape(p) / unitsPerPixel, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            float a = color.a * coverage;
            engine::Vec4& dst = premultiplied_[static_cast<size_t>(row * size_ + col)];
            dst = engine::Vec4(color.r * a, color.g * a, color.b * a, a) + dst * (1.0f - a);
        }
    }
}

void SpritePainter::fillOutlined(const Distance& shape, engine::Color color, engine::Color outline,
                                 float width) {
    // Taking width off the distance grows the shape by that much. The grown shape goes first so
    // that the shape itself covers its middle and leaves just the rim.
    fill([&](Vec2 p) { return shape(p) - width; }, outline);
    fill(shape, color);
}

std::vector<uint8_t> SpritePainter::pixels() const {
    std::vector<uint8_t> out;
    out.reserve(premultiplied_.size() * 4);
    for (const engine::Vec4& px : premultiplied_)
        for (int channel = 0; channel < 4; ++channel)
            out.push_back(static_cast<uint8_t>(std::lround(std::clamp(px[channel], 0.0f, 1.0f) * 255.0f)));
    return out;
}

namespace sdf {

float circle(Vec2 p, Vec2 center, float radius) {
    return glm::length(p - center) - radius;
}

float ring(Vec2 p, Vec2 center, float radius, float halfWidth) {
    return std::abs(glm::length(p - center) - radius) - halfWidth;
}

float box(Vec2 p, Vec2 center, Vec2 half, float corner) {
    // Measures from a box smaller by corner on each side; taking corner off the result grows it
    // back with round corners.
    Vec2 q = glm::abs(p - center) - half + Vec2(corner);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

float segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    Vec2 pa = p - a, ba = b - a;
    // The floor under the divisor keeps a segment with a == b from dividing by zero; it becomes a
    // round dot.
    float t = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return glm::length(pa - ba * t) - halfWidth;
}

float arc(Vec2 p, Vec2 center, float radius, float halfWidth, float fromDegrees, float toDegrees) {
    Vec2 d = p - center;
    float angle = glm::degrees(std::atan2(d.y, d.x));
    float span = toDegrees - fromDegrees;
    // The double fmod brings negative angles into 0..360 too: angle -170 from 90 gives -260, then
    // 100.
    float into = std::fmod(std::fmod(angle - fromDegrees, 360.0f) + 360.0f, 360.0f);
    if (into <= span) return ring(p, center, radius, halfWidth);
    auto end = [&](float degrees) {
        float r = glm::radians(degrees);
        return glm::length(p - (center + radius * Vec2(std::cos(r), std::sin(r)))) - halfWidth;
    };
    return std::min(end(fromDegrees), end(toDegrees));
}

float polygon(Vec2 p, const std::vector<Vec2>& v) {
    // Compares squared distances and takes one root at the end. Needs at least one point, as v[0]
    // is read at once.
    float nearest = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::dot(b, b));
        // Each edge crossed to the right of p flips inside. The uneven test (> on both ends)
        // counts a shared corner once and skips level edges, so e.y is never zero in the division.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < e.x * (p.y - v[i].y) / e.y + v[i].x) inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(nearest);
}

float star(Vec2 p, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        float angle = glm::radians(90.0f + 36.0f * i);
        float r = i % 2 == 0 ? outer : inner;
        points.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return polygon(p, points);
}

Vec2 rotate(Vec2 p, float degrees) {
    float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

}  // namespace sdf
}  // namespace render
