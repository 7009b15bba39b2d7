/*
 * Draws a promotion picture in memory and returns it as PNG bytes. drawPromotionPicture picks a
 * colour by slot, paints the background, the band and the bar, then writes two lines of text.
 * Canvas does all its painting through fill, which clips to the picture, so text that runs over
 * the edge is cut off instead of writing outside the pixel buffer.
 */
#include "server/pictures.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace server {
namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr std::array<Rgb, 5> kSlotColors{
    {{0x1e, 0x88, 0xe5}, {0xe5, 0x39, 0x35}, {0x43, 0xa0, 0x47}, {0xfb, 0x8c, 0x00}, {0x8e, 0x24, 0xaa}}};

class Canvas {
public:
    // Three bytes a pixel, row after row, all zero and so black at first.
    Canvas() : pixels_(static_cast<size_t>(kPictureWidth) * kPictureHeight * 3) {}

    // The rectangle is half open: x1 and y1 are not painted. A range that is empty after clipping
    // paints nothing.
    void fill(int x0, int y0, int x1, int y1, Rgb color) {
        x0 = std::max(x0, 0), y0 = std::max(y0, 0);
        x1 = std::min(x1, kPictureWidth), y1 = std::min(y1, kPictureHeight);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * kPictureWidth + x) * 3];
                p[0] = color.r, p[1] = color.g, p[2] = color.b;
            }
    }

    /// Text in stb's line font, `scale` pixels a font unit, centred on `centerY`.
    void text(const std::string& line, float scale, int centerY, Rgb color) {
        // stb writes its vertices straight into this memory, so the layout must stay three floats
        // followed by four colour bytes.
        struct Vertex {
            float x, y, z;
            unsigned char rgba[4];
        };
        std::array<Vertex, 4 * 600> quads{};
        std::string printable = line;
        // stb stops when the buffer is full, so at most 600 quads are drawn and the rest of a long
        // line is dropped.
        int count = stb_easy_font_print(0, 0, printable.data(), nullptr, quads.data(), sizeof quads);
        float width = static_cast<float>(stb_easy_font_width(printable.data())) * scale;
        float left = (kPictureWidth - width) / 2.0f, top = centerY - 3.5f * scale;
        for (int q = 0; q < count; ++q) {
            // Four vertices make a quad; the first is its top left corner and the third its bottom
            // right, which is enough for fill. Both edges are rounded after scaling, so quads that
            // share an edge meet without a gap.
            const Vertex* v = &quads[static_cast<size_t>(q) * 4];
            fill(static_cast<int>(std::lround(left + v[0].x * scale)),
                 static_cast<int>(std::lround(top + v[0].y * scale)),
                 static_cast<int>(std::lround(left + v[2].x * scale)),
                 static_cast<int>(std::lround(top + v[2].y * scale)), color);
        }
    }

    std::vector<std::uint8_t> png() const {
        std::vector<std::uint8_t> out;
        // stb may deliver the file in pieces, so the callback appends each one to the vector
        // passed as context.
        stbi_write_png_to_func(
            [](void* context, void* data, int size) {
                auto* bytes = static_cast<std::uint8_t*>(data);
                static_cast<std::vector<std::uint8_t>*>(context)->insert(
                    static_cast<std::vector<std::uint8_t>*>(context)->end(), bytes, bytes + size);
            },
            &out, kPictureWidth, kPictureHeight, 3, pixels_.data(), kPictureWidth * 3);
        return out;
    }

private:
    std::vector<std::uint8_t> pixels_;
};

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

std::vector<std::uint8_t> drawPromotionPicture(const std::string& title, int slot) {
    // Clamping keeps the index inside the table: slot 0 takes the first colour and slot 9 the
    // fifth.
    Rgb color = kSlotColors[static_cast<size_t>(std::clamp(slot, 1, 5) - 1)];
    Rgb dark{static_cast<std::uint8_t>(color.r / 2), static_cast<std::uint8_t>(color.g / 2),
             static_cast<std::uint8_t>(color.b / 2)};
    Rgb white{0xff, 0xff, 0xff};
    Canvas canvas;
    canvas.fill(0, 0, kPictureWidth, kPictureHeight, dark);
    // Painted over the dark background, this leaves a dark border 8 pixels wide.
    canvas.fill(8, 8, kPictureWidth - 8, kPictureHeight - 8, color);
    canvas.fill(8, 150, kPictureWidth - 8, 160, dark);
    std::string big = upper(title.substr(0, 40));
    float width = static_cast<float>(stb_easy_font_width(big.data()));
    // The title is stretched to fill 464 pixels within limits: a width of 200 units gives 2.32, a
    // width of 60 would give 7.7 and is held at 7. The lower bound of 1 on the width avoids
    // dividing by zero for an empty title.
    float scale = std::clamp((kPictureWidth - 48) / std::max(width, 1.0f), 1.0f, 7.0f);
    canvas.text(big, scale, 96, white);
    canvas.text("TAP TO PLAY - FREE", 3.0f, 200, white);
    return canvas.png();
}

}  // namespace server
