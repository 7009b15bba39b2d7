/*
 * Measures characters and breaks them into boxes with stb_easy_font, dividing its units by ten to
 * reach font size 1. Both methods pass the codepoint through printable first, so a replaced
 * character gets the width of the '?' it is drawn as.
 */
#include "platform/render/line_font.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

#include <algorithm>

namespace render {
namespace {

// The built-in font's letters are 7 units tall over a 10 unit em.
constexpr float kUnitsPerEm = 10.0f;
constexpr float kBaseline = 7.0f;

struct EasyVertex {
    float x, y, z;
    unsigned char color[4];
};

char printable(char32_t c) {
    return c >= 32 && c < 127 ? static_cast<char>(c) : '?';
}

}  // namespace

float LineFont::advance(char32_t codepoint, bool bold) const {
    char text[2] = {printable(codepoint), 0};
    return (stb_easy_font_width(text) + (bold ? 1.0f : 0.0f)) / kUnitsPerEm;
}

std::vector<engine::Rect> LineFont::strokes(char32_t codepoint) const {
    char text[2] = {printable(codepoint), 0};
    EasyVertex vertices[4 * 64];
    int quads = stb_easy_font_print(0, 0, text, nullptr, vertices, sizeof vertices);
    std::vector<engine::Rect> boxes;
    for (int q = 0; q < quads; ++q) {
        const EasyVertex* v = &vertices[q * 4];
        float x0 = std::min({v[0].x, v[1].x, v[2].x, v[3].x}),
              x1 = std::max({v[0].x, v[1].x, v[2].x, v[3].x});
        float y0 = std::min({v[0].y, v[1].y, v[2].y, v[3].y}),
              y1 = std::max({v[0].y, v[1].y, v[2].y, v[3].y});
        // The library's y runs downwards, so the lower edge y1 is subtracted from the baseline: a
        // stroke from y 6 to 7 gets bottom 0 and height 0.1.
        boxes.push_back({x0 / kUnitsPerEm, (kBaseline - y1) / kUnitsPerEm, (x1 - x0) / kUnitsPerEm,
                         (y1 - y0) / kUnitsPerEm});
    }
    return boxes;
}

}  // namespace render
