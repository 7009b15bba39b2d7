#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/engine/sprites.h"
#include "platform/engine/ui_builder.h"
#include "platform/render/ui_layer_atlas.h"
#include "platform/render/ui_layers.h"
#include "tests/render/gl_fixture.h"

namespace {

using engine::Color;
using render::UiLayers;
using rendertest::pixel;

constexpr Color kRed{0.9f, 0.1f, 0.1f, 1};
constexpr Color kGreen{0.1f, 0.8f, 0.2f, 1};

// A HUD over no scene: a panel, a turned icon (the steering wheel turns so), a text and a half-filled bar, at
// odd places so that layers start between the framebuffer's 2x2 blocks.
class UiLayersTest : public rendertest::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        engine::GameObject* canvas = engine::ui::canvas("Hud");
        panel = engine::ui::image("Panel", canvas, {{0, 1}, {21.3f, -17.7f}, {401, 121}},
                                  engine::SpriteName::Panel, Color{0.1f, 0.12f, 0.5f, 0.8f});
        wheel = engine::ui::image("Wheel", canvas, {{0, 0}, {183.5f, 171.25f}, {255, 255}},
                                  engine::SpriteName::SteeringWheel);
        wheel->transform().setLocalEulerAngles({0, 0, 17});
        label = engine::ui::text("Speed", canvas, {{0.5f, 0.5f}, {3.4f, 0.6f}, {361, 81}}, "22 km/h", 41);
        bar = engine::ui::image("Energy", canvas, {{1, 1}, {-150.5f, -60.5f}, {231, 33}},
                                engine::SpriteName::Bar, kGreen);
        bar->fillMethod = engine::FillMethod::Horizontal;
        bar->fillAmount = 0.5f;
    }
    const UiLayers& layers() const { return renderer->ui().layers(); }
    // Draws until every still widget has its layer.
    render::Picture settle(int width = rendertest::kWidth, int height = rendertest::kHeight) {
        for (int i = 0; i < UiLayers::kStillFrames; ++i) renderer->renderFrame(engine, width, height);
        return drawAt(width, height);
    }
    render::Picture drawAt(int width, int height) {
        renderer->renderFrame(engine, width, height);
        return render::readFramebuffer(width, height);
    }
    static int largestDifference(const render::Picture& a, const render::Picture& b) {
        int largest = 0;
        for (size_t i = 0; i < a.rgb.size(); ++i) largest = std::max(largest, std::abs(a.rgb[i] - b.rgb[i]));
        return largest;
    }
    engine::Image* panel = nullptr;
    engine::Image* wheel = nullptr;
    engine::Text* label = nullptr;
    engine::Image* bar = nullptr;
};

TEST_F(UiLayersTest, StillWidgetsAreCopiedFromLayersThatLookAsTheyWereDrawn) {
    struct Case {
        int width, height;
    };
    // The canvas's own size, and a window of odd size that the canvas is shrunk into.
    for (Case c : {Case{1280, 720}, Case{853, 479}}) {
        if (c.width != rendertest::kWidth) {
            openWindow({"odd", c.width, c.height});
            engine.device().setScreenSize(c.width, c.height);
        }
        render::Picture drawn = drawAt(c.width, c.height);
        EXPECT_EQ(layers().layerCount(), 0u);
        render::Picture copied = settle(c.width, c.height);
        EXPECT_EQ(layers().layerCount(), 4u) << c.width;
        EXPECT_GT(layers().texelCount(), 0u);
        EXPECT_LE(largestDifference(drawn, copied), 2) << c.width;
    }
}

TEST_F(UiLayersTest, AWidgetThatChangesOrGoesLosesItsLayerAtOnce) {
    render::Picture settled = settle();
    ASSERT_EQ(layers().layerCount(), 4u);
    const size_t texels = layers().texelCount();
    // The bar's right end (its pivot is its top right corner), empty at half fill.
    const int x = 1280 - 180, y = 77;
    EXPECT_LT(pixel(settled, x, y).g, 150);
    bar->fillAmount = 1;
    render::Picture full = drawAt(1280, 720);
    EXPECT_EQ(layers().layerCount(), 3u);
    EXPECT_GT(pixel(full, x, y).g, 150);
    label->gameObject().setActive(false);
    drawAt(1280, 720);
    EXPECT_EQ(layers().layerCount(), 2u);
    EXPECT_LT(layers().texelCount(), texels);
    // Changed back and still again, it is baked again.
    label->gameObject().setActive(true);
    settle();
    EXPECT_EQ(layers().layerCount(), 4u);
}

TEST_F(UiLayersTest, WhatFindsNoRoomInTheAtlasIsDrawnAsItIs) {
    // A cover over the whole window, bigger than the atlas.
    engine::GameObject* canvas = engine::ui::canvas("Menu", 1);
    engine::ui::image("Cover", canvas, {{0.5f, 0.5f}, {0, 0}, {1280, 720}}, engine::SpriteName::Panel, kRed);
    render::Picture drawn = drawAt(1280, 720);
    render::Picture settled = settle();
    EXPECT_EQ(layers().layerCount(), 4u);
    EXPECT_LE(largestDifference(drawn, settled), 2);
    EXPECT_GT(pixel(settled, 640, 360).r, 150);
}

TEST_F(UiLayersTest, LayersBakedBeforeTheAtlasGrowsStillLookAsTheyWereDrawn) {
    settle();
    const int rows = layers().atlasRows();
    // A banner that comes later needs more rows than the atlas has.
    engine::ui::image("Banner", engine::ui::canvas("Notice", 1), {{0.5f, 0}, {0, 140}, {600, 150}},
                      engine::SpriteName::Panel, kRed);
    const render::Picture drawn = drawAt(1280, 720);
    render::Picture grown = drawn;
    for (int i = 0; i <= UiLayers::kStillFrames && layers().layerCount() < 5; ++i) grown = drawAt(1280, 720);
    EXPECT_EQ(layers().layerCount(), 5u);
    EXPECT_GT(layers().atlasRows(), rows);
    // The frame that made the atlas taller, and the ones after it, copy every layer from where it now is.
    EXPECT_LE(largestDifference(drawn, grown), 2);
    EXPECT_LE(largestDifference(drawn, drawAt(1280, 720)), 2);
}

using UiLayerAtlasTest = rendertest::GlTest;

// A layer's size in texels.
struct Size {
    int width, height;
};

TEST_F(UiLayerAtlasTest, PlacesLayersApartTakesFreedRoomAgainAndStartsOverEmpty) {
    render::UiLayerAtlas atlas;
    auto overlap = [](const render::TexelRect& a, const render::TexelRect& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    std::vector<render::TexelRect> placed;
    const Size sizes[] = {{270, 270}, {130, 210}, {84, 84}, {900, 40}, {84, 84}, {229, 38}};
    for (Size s : sizes) {
        std::optional<render::TexelRect> slot = atlas.place(s.width, s.height);
        ASSERT_TRUE(slot) << s.width << "x" << s.height;
        EXPECT_GE(slot->x1 - slot->x0, s.width);
        EXPECT_GE(slot->y1 - slot->y0, s.height);
        EXPECT_TRUE(slot->x0 >= 0 && slot->y0 >= 0 && slot->x1 <= render::UiLayerAtlas::kWidth &&
                    slot->y1 <= render::UiLayerAtlas::kHeight);
        for (const render::TexelRect& other : placed) EXPECT_FALSE(overlap(*slot, other));
        placed.push_back(*slot);
    }
    EXPECT_NE(atlas.texture(), nullptr);
    EXPECT_FALSE(atlas.place(1025, 10));
    EXPECT_FALSE(atlas.place(1000, 300));
    // A text baked again after it changed takes the room its last layer left.
    atlas.release(placed[5]);
    std::optional<render::TexelRect> again = atlas.place(220, 38);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x0, placed[5].x0);
    EXPECT_EQ(again->y0, placed[5].y0);
    placed[5] = *again;
    for (const render::TexelRect& slot : placed) atlas.release(slot);
    EXPECT_EQ(atlas.slotCount(), 0u);
    EXPECT_EQ(atlas.texture(), nullptr);
    std::optional<render::TexelRect> first = atlas.place(1000, 500);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x0, 0);
    EXPECT_EQ(first->y0, 0);
}

TEST_F(UiLayerAtlasTest, ALevelsControlsTakeNoMoreRowsThanTheirTallestLayer) {
    // The layers of a level's on-screen controls in the order they are baked: the steering wheel, the pedals
    // and buttons, then the texts. Stood on shelves they would reach row 414.
    const Size sizes[] = {{270, 270}, {130, 210}, {140, 150}, {120, 120}, {110, 110}, {90, 90},
                          {84, 84},   {84, 84},   {84, 84},   {67, 32},   {118, 32}, {121, 35},
                          {229, 38},  {135, 42},  {211, 30},  {124, 28},  {230, 32}, {225, 27}};
    render::UiLayerAtlas atlas;
    for (Size s : sizes) ASSERT_TRUE(atlas.place(s.width, s.height)) << s.width << "x" << s.height;
    EXPECT_EQ(atlas.height(), 320) << "270 rows, in whole steps of " << render::UiLayerAtlas::kRowStep;
}

}  // namespace
