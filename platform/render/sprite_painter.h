#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/math.h"

namespace render {

/// Signed distance to a shape's edge (negative inside), in picture units: the picture spans -1..1, y up.
using Distance = std::function<float(engine::Vec2)>;

/// A square picture painted with anti-aliased shapes, one layer over the next.
class SpritePainter {
public:
    explicit SpritePainter(int size);
    /// Paints a shape in a colour over the picture.
    void fill(const Distance& shape, engine::Color color);
    /// Paints a shape with an outline of `width` picture units around it.
    void fillOutlined(const Distance& shape, engine::Color color, engine::Color outline, float width);
    int size() const { return size_; }
    /// Premultiplied RGBA, 8 bits a channel, top row first.
    std::vector<uint8_t> pixels() const;

private:
    int size_;
    std::vector<engine::Vec4> premultiplied_;
};

/// Shapes and ways to combine them, for the pictures drawn in code.
namespace sdf {
float circle(engine::Vec2 p, engine::Vec2 center, float radius);
float ring(engine::Vec2 p, engine::Vec2 center, float radius, float halfWidth);
/// A box of half size `half` with corners rounded by `corner`.
float box(engine::Vec2 p, engine::Vec2 center, engine::Vec2 half, float corner = 0.0f);
/// A line from a to b with round ends, `halfWidth` either side.
float segment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, float halfWidth);
/// Part of a ring between two angles in degrees, counter-clockwise from +x.
float arc(engine::Vec2 p, engine::Vec2 center, float radius, float halfWidth, float fromDegrees,
          float toDegrees);
/// A closed polygon, either winding.
float polygon(engine::Vec2 p, const std::vector<engine::Vec2>& points);
/// A five-pointed star, one point up.
float star(engine::Vec2 p, float outer, float inner);
/// p turned by `degrees` about the origin (to draw a shape turned the other way).
engine::Vec2 rotate(engine::Vec2 p, float degrees);
inline float unite(float a, float b) {
    return a < b ? a : b;
}
inline float cut(float a, float b) {
    return a > -b ? a : -b;
}
inline float intersect(float a, float b) {
    return a > b ? a : b;
}
}  // namespace sdf

}  // namespace render
