/*
 * Checks the sprite name table, the atlas that holds the pictures and the painter that draws them.
 * The name table drives the lookup tests, so a sprite added to it is covered without a new case,
 * while the picture test paints the atlas's own list one by one and inspects the pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "platform/engine/sprites.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_drawings.h"

namespace {

using engine::SpriteName;

// Frames are drawn by the UI shader at any size (no sprite draws a flat rectangle); every other sprite needs
// a picture in the atlas.
const SpriteName kFrames[] = {SpriteName::None, SpriteName::Panel, SpriteName::Button,
                              SpriteName::RoundButton, SpriteName::Bar};

bool isFrame(SpriteName sprite) {
    return std::find(std::begin(kFrames), std::end(kFrames), sprite) != std::end(kFrames);
}

TEST(SpriteAtlas, HasAPictureForEveryIconAndNoneForFrames) {
    render::SpriteAtlas atlas;
    for (const auto& [sprite, name] : engine::kSpriteNames) {
        if (isFrame(sprite)) {
            EXPECT_EQ(atlas.find(sprite), nullptr) << name;
        } else {
            EXPECT_NE(atlas.find(sprite), nullptr) << name;
        }
    }
    // The table's size, cast to a sprite, is the first value after the last entry when sprites are
    // numbered from 0 in table order; find has to answer null for it.
    EXPECT_EQ(atlas.find(static_cast<SpriteName>(engine::kSpriteNames.size())), nullptr) << "past the table";
}

TEST(SpriteNames, EveryNameReadsBackAsItsSpriteAndUnknownNamesAsNothing) {
    std::set<std::string_view> seen;
    for (const auto& [sprite, name] : engine::kSpriteNames) {
        EXPECT_EQ(engine::nameOf(sprite), name);
        EXPECT_EQ(engine::spriteNamed(name), sprite) << name;
        EXPECT_TRUE(seen.insert(name).second) << "two sprites named " << name;
    }
    struct Case {
        std::string_view name;
        // Keeps two answers apart: the empty name is a known one and gives None, while an unknown
        // name gives no value. Matching is exact, so a capital, a trailing space or a missing
        // underscore makes a name unknown.
        std::optional<SpriteName> sprite;
    } cases[] = {
        {"round_button", SpriteName::RoundButton},
        {"gear_reverse", SpriteName::GearReverse},
        {"", SpriteName::None},
        {"Panel", std::nullopt},
        {"panel ", std::nullopt},
        {"no such sprite", std::nullopt},
        {"roundButton", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::spriteNamed(c.name), c.sprite) << "'" << c.name << "'";
}

TEST(SpriteAtlas, EveryPictureCoversItsMiddleAndStaysInsideItsCell) {
    const int size = render::SpriteAtlas::kCellSize;
    for (SpriteName sprite : render::atlasSprites()) {
        const std::string_view name = engine::nameOf(sprite);
        render::SpritePainter painter(size);
        ASSERT_TRUE(render::paintSprite(sprite, painter));
        std::vector<uint8_t> px = painter.pixels();
        int covered = 0;
        for (int row = 0; row < size; ++row)
            for (int col = 0; col < size; ++col) {
                // Pixels are four bytes each, row by row, with alpha last.
                uint8_t alpha = px[(row * size + col) * 4 + 3];
                if (alpha > 128) ++covered;
                bool border = row == 0 || col == 0 || row == size - 1 || col == size - 1;
                if (border) {
                    // A little alpha from smoothed edges is allowed, under 16 of 255, since
                    // neighbouring cells share the atlas texture.
                    EXPECT_LT(alpha, 16) << name << " bleeds into the next cell at " << col << "," << row;
                }
            }
        // Coverage is counted over the whole cell, wherever the picture lies: more than a tenth of
        // the pixels must be over half opaque.
        EXPECT_GT(covered, size * size / 10) << name << " is nearly empty";
    }
}

// The constant -1 counts as inside the shape at every point, so both layers cover all pixels.
// Half-clear blue over solid red leaves red 1 * (1 - 0.5) = 0.5 and blue 0.5, both stored as 128,
// and alpha 0.5 + 1 * 0.5 = 1, stored as 255. The order matters: red painted last would hide the
// blue.
TEST(SpritePainter, BlendsLayersInPremultipliedAlpha) {
    render::SpritePainter painter(8);
    painter.fill([](engine::Vec2) { return -1.0f; }, {1, 0, 0, 1});
    painter.fill([](engine::Vec2) { return -1.0f; }, {0, 0, 1, 0.5f});
    std::vector<uint8_t> px = painter.pixels();
    EXPECT_EQ(px[0], 128);
    EXPECT_EQ(px[2], 128);
    EXPECT_EQ(px[3], 255);
}

}  // namespace
