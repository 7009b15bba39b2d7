#pragma once

#include <string>

#include "platform/render/shader_program.h"

struct SDL_Window;

namespace render {

/// How the window opens.
struct WindowOptions {
    std::string title = "Parking Drive 3D";
    int width = 1280;
    int height = 720;
    /// Tests draw into a window nobody sees.
    bool hidden = false;
    /// Tries OpenGL ES 3.0 first (what a phone has), to check the shaders keep to what it accepts.
    bool preferGles = false;
};

/// The SDL window and its GL context: OpenGL 3.3 core, or OpenGL ES 3.0 where that is all there is.
class Window {
public:
    /// Opens the window; throws std::runtime_error (after a log line) when no context can be made.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    GlslDialect dialect() const { return dialect_; }
    /// Size of the framebuffer in pixels (may differ from the window's size on high-density screens).
    int framebufferWidth() const;
    int framebufferHeight() const;
    /// Shows the frame just drawn (waiting for the display's refresh where the driver does).
    void present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlslDialect dialect_ = GlslDialect::Desktop330;
};

}  // namespace render
