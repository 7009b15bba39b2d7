#pragma once

#include <string>

#include "app/driver/game_session.h"
#include "platform/render/input_feed.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_audio_output.h"
#include "platform/render/sdl_input.h"
#include "platform/render/window.h"

namespace app {

/// Everything the game shows and hears in its window, wired to one session: the window and its renderer,
/// sound output and the input feed. The device is told it has a screen (URLs open for real).
class WindowFront {
public:
    WindowFront(GameSession& session, const render::WindowOptions& options);
    ~WindowFront();
    WindowFront(const WindowFront&) = delete;
    WindowFront& operator=(const WindowFront&) = delete;

    /// Draws the engine's current state (the screen size is updated first).
    void draw();
    void present() { window_.present(); }
    /// Feeds the player's input to the engine; false once the window has been closed.
    bool readInput();
    /// Keeps the window answering while a script plays, without letting clicks into the game.
    void ignoreInput() { sdlInput_.discardPending(); }
    /// Draws the current state and writes it as PNG.
    bool screenshot(const std::string& path);
    engine::Engine& engine() { return session_.engine(); }

private:
    GameSession& session_;
    render::Window window_;
    render::Renderer renderer_;
    render::SdlAudioOutput audio_;
    render::SdlInput sdlInput_;
    render::InputFeed feed_;
};

}  // namespace app
