#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/device.h"
#include "platform/render/renderer.h"
#include "platform/render/screenshot.h"
#include "platform/render/window.h"
#include "tests/testkit/engine_fixture.h"

namespace rendertest {

inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 720;

/// A hidden 1280x720 window, or null where none can open (the test script provides a virtual display).
inline std::unique_ptr<render::Window> openTestWindow(render::WindowOptions options = {}) {
    options.hidden = true;
    try {
        return std::make_unique<render::Window>(options);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

/// An engine with a window to draw into; the test is skipped where no window can open.
class GlTest : public testkit::EngineTest {
protected:
    void openWindow(render::WindowOptions options = {}) {
        window = openTestWindow(options);
        if (!window) GTEST_SKIP() << "no display";
        renderer = std::make_unique<render::Renderer>(window->dialect());
    }
    void SetUp() override { openWindow(); }

    /// Draws the engine's state at a quality level and reads it back.
    render::Picture draw(int quality) {
        engine.device().setQualityLevel(quality);
        renderer->renderFrame(engine, kWidth, kHeight);
        return render::readFramebuffer(kWidth, kHeight);
    }

    std::unique_ptr<render::Window> window;
    std::unique_ptr<render::Renderer> renderer;
};

/// The colour of one pixel (x from the left, y from the top).
struct Rgb {
    int r, g, b;
    int luma() const { return (3 * r + 6 * g + b) / 10; }
};
inline Rgb pixel(const render::Picture& p, int x, int y) {
    const uint8_t* px = &p.rgb[(static_cast<size_t>(y) * p.width + x) * 3];
    return {px[0], px[1], px[2]};
}

/// Distinct colours in a picture (a blank or one-colour frame has a handful).
size_t distinctColours(const render::Picture& picture);
/// Pixels in a box (x, y from the top left) that pass a test.
template <class Test>
int countPixels(const render::Picture& p, int x0, int y0, int x1, int y1, Test test) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (test(pixel(p, x, y))) ++count;
    return count;
}

}  // namespace rendertest
