#include <gtest/gtest.h>

#include "platform/engine/sprites.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_drawings.h"

namespace {

namespace s = engine::sprites;

// Frames are drawn by the UI shader at any size; every other name needs a picture in the atlas.
const std::string_view kFrames[] = {s::panel, s::button, s::roundButton, s::bar};
const std::string_view kPictures[] = {
    s::engineStart, s::engineRunning, s::seatBelt,    s::pause,      s::settings,
    s::view,        s::gearDrive,     s::gearReverse, s::horn,       s::pedalAccelerator,
    s::pedalBrake,  s::steeringWheel, s::arrowLeft,   s::arrowRight, s::handbrake,
    s::lock,        s::star,          s::starEmpty,   s::coin,       s::home,
    s::retry,       s::next,          s::back,        s::play,       s::soundOn,
    s::soundOff,    s::musicOn,       s::musicOff,    s::trophy,     s::info,
    s::cart,        s::garage,        s::check,       s::close,      s::avatar,
    s::rate,        s::video};

TEST(SpriteAtlas, HasAPictureForEveryIconAndNoneForFrames) {
    render::SpriteAtlas atlas;
    for (std::string_view name : kPictures) EXPECT_NE(atlas.find(name), nullptr) << name;
    for (std::string_view name : kFrames) EXPECT_EQ(atlas.find(name), nullptr) << name;
    EXPECT_EQ(atlas.find("no such sprite"), nullptr);
}

TEST(SpriteAtlas, EveryPictureCoversItsMiddleAndStaysInsideItsCell) {
    const int size = render::SpriteAtlas::kCellSize;
    for (std::string_view name : render::atlasSpriteNames()) {
        render::SpritePainter painter(size);
        ASSERT_TRUE(render::paintSprite(name, painter));
        std::vector<uint8_t> px = painter.pixels();
        int covered = 0;
        for (int row = 0; row < size; ++row)
            for (int col = 0; col < size; ++col) {
                uint8_t alpha = px[(row * size + col) * 4 + 3];
                if (alpha > 128) ++covered;
                bool border = row == 0 || col == 0 || row == size - 1 || col == size - 1;
                if (border) {
                    EXPECT_LT(alpha, 16) << name << " bleeds into the next cell at " << col << "," << row;
                }
            }
        EXPECT_GT(covered, size * size / 10) << name << " is nearly empty";
    }
}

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
