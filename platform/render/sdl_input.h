#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/render/input_feed.h"

struct _SDL_Sensor;
union SDL_Event;

namespace render {

/// Reads SDL's events into an InputFeed: keys (arrows/WASD, space, R, C, H, E, B, P, Escape and the
/// device's back button, …), the mouse as pointer 0, fingers from 1, and the accelerometer when there is
/// one.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Handles every waiting event; returns false when the player closed the window.
    bool poll(InputFeed& feed);
    /// Drops every waiting event (a script is playing; the window must still answer its desktop).
    void discardPending();

private:
    std::optional<InputEvent> translate(const SDL_Event& event);
    int fingerPointer(int64_t fingerId, bool release);

    _SDL_Sensor* accelerometer_ = nullptr;
    std::map<int64_t, int> fingers_;
    int nextFinger_ = 1;
};

/// The engine key of an SDL key code, if the game reads that key.
std::optional<engine::Key> keyFromSdl(int32_t keycode);

}  // namespace render
