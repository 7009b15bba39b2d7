/*
 * Connects a session to a real window for drawing, input and sound. The framebuffer's size is
 * passed to the device before each draw and each poll, so the engine follows a resized window.
 */
#include "app/window/window_front.h"

#include "platform/engine/audio.h"
#include "platform/engine/device.h"
#include "platform/engine/user_folders.h"
#include "platform/render/screenshot.h"

namespace app {

// The renderer takes its dialect from the window, so `window_` must stay declared before
// `renderer_`: members are built in the order of their declaration.
WindowFront::WindowFront(GameSession& session, const render::WindowOptions& options)
    : session_(session),
      window_(options),
      renderer_(window_.dialect(), engine::cacheFolder()),
      feed_(session.engine()) {
    engine::Engine& engine = session.engine();
    engine.device().setHeadless(false);
    engine.device().setScreenSize(window_.framebufferWidth(), window_.framebufferHeight());
    engine.audio().setOutput(&audio_);
}

WindowFront::~WindowFront() {
    // The session is only borrowed and may live on, so its audio must let go of `audio_` before
    // that member is destroyed.
    session_.engine().audio().setOutput(nullptr);
}

void WindowFront::draw() {
    const int width = window_.framebufferWidth(), height = window_.framebufferHeight();
    session_.engine().device().setScreenSize(width, height);
    renderer_.renderFrame(session_.engine(), width, height);
}

bool WindowFront::readInput() {
    // The canvas's shape follows the window's, so widgets are laid out for the size pointers arrive in.
    session_.engine().device().setScreenSize(window_.framebufferWidth(), window_.framebufferHeight());
    return sdlInput_.poll(feed_);
}

bool WindowFront::screenshot(const std::string& path) {
    // The frame is drawn afresh and read back without being presented.
    draw();
    return render::writeFramebufferPng(window_.framebufferWidth(), window_.framebufferHeight(), path);
}

}  // namespace app
