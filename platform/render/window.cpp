/*
 * Opens an SDL window with an OpenGL context and shows its frames. The constructor tries the
 * preferred dialect and then the other, with a new window for each try, and dialect_ keeps the one
 * that worked so shaders can match it. GL functions are loaded only after a context exists, and
 * the first GL calls come after that.
 */
#include "platform/render/window.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/engine/log.h"
#include "platform/render/gl_api.h"

namespace render {
namespace {

// Must run before SDL_CreateWindow, because SDL applies these attributes when it creates the
// window and context.
void requestContext(bool es) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The 3D view marks in the stencil what lamps' pools may light.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

[[noreturn]] void fail(const std::string& what) {
    // SDL's error text is read before logging, as later SDL calls may replace it.
    std::string message = what + ": " + SDL_GetError();
    engine::log(message);
    throw std::runtime_error(message);
}

}  // namespace

Window::Window(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) fail("Video could not start");
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    // With preferGles false the order is desktop, then ES; with true it is reversed.
    for (bool es : {options.preferGles, !options.preferGles}) {
        requestContext(es);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, flags);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (context_) {
            dialect_ = es ? GlslDialect::Es300 : GlslDialect::Desktop330;
            break;
        }
        // A window made for one profile's attributes is not reused for the other.
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!context_) fail("No OpenGL 3.3 or OpenGL ES 3.0 context");
    // The destructor does not run when a constructor throws, so the context and window are
    // released here by hand.
    if (!loadGl()) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        throw std::runtime_error("OpenGL functions missing");
    }
    // Without vsync the game loop's own 60 fps cap paces the frames.
    SDL_GL_SetSwapInterval(1);
    engine::log(std::string("Renderer: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
                reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

Window::~Window() {
    // The context goes before the window it was made for, and the video subsystem last.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::framebufferWidth() const {
    int w = 0, h = 0;
    // Asked anew on each call, so a resize shows up without any event handling here.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::framebufferHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace render
