/*
 * Drains SDL's event queue once a frame, turns the events the game understands into InputEvents
 * for the feed, then adds the accelerometer reading and closes the frame. Mouse and finger
 * positions both reach the feed as fractions of the window. Finger numbers are remembered in
 * fingers_ between calls, because a touch can span many frames.
 */
#include "platform/render/sdl_input.h"

#include <SDL.h>

#include <utility>

namespace render {
namespace {

engine::Vec2 mouseFraction(Uint32 windowId, int x, int y) {
    int w = 1, h = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    // Pixel 320 in a window 1280 wide gives 0.25; max keeps a size of 0 from dividing by zero.
    return {static_cast<float>(x) / std::max(w, 1), static_cast<float>(y) / std::max(h, 1)};
}

InputEvent pointerEvent(InputEvent::Kind kind, int pointer, engine::Vec2 at) {
    InputEvent event;
    event.kind = kind;
    event.pointer = pointer;
    event.windowFraction = at;
    return event;
}

}  // namespace

std::optional<engine::Key> keyFromSdl(int32_t keycode) {
    using engine::Key;
    // Key codes follow the keyboard layout, not the key's place; several may give one engine key,
    // as Android's back button and Escape do.
    static const std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_a, Key::A},
        {SDLK_b, Key::B},
        {SDLK_c, Key::C},
        {SDLK_d, Key::D},
        {SDLK_e, Key::E},
        {SDLK_h, Key::H},
        {SDLK_n, Key::N},
        {SDLK_p, Key::P},
        {SDLK_q, Key::Q},
        {SDLK_r, Key::R},
        {SDLK_s, Key::S},
        {SDLK_v, Key::V},
        {SDLK_w, Key::W},
        {SDLK_z, Key::Z},
    };
    for (const auto& [sdl, key] : kKeys)
        if (sdl == keycode) return key;
    return std::nullopt;
}

SdlInput::SdlInput() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    // Takes the first accelerometer that opens; with none, the pointer stays null and poll skips
    // the sensor.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
}

SdlInput::~SdlInput() {
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

bool SdlInput::poll(InputFeed& feed) {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        // The loop goes on after a quit, so the events behind it still reach the feed.
        if (event.type == SDL_QUIT) open = false;
        if (auto translated = translate(event)) feed.apply(*translated);
    }
    if (accelerometer_) {
        // A device lying flat reads about (0, 0, 9.81); dividing by -9.80665 gives about (0, 0,
        // -1).
        float data[3] = {0, 0, 0};
        // Android reports the push against gravity in m/s²; the engine wants gravity in g, (0, 0, -1) flat.
        if (SDL_SensorGetData(accelerometer_, data, 3) == 0)
            feed.setSensorAcceleration(engine::Vec3(data[0], data[1], data[2]) / -SDL_STANDARD_GRAVITY);
    }
    feed.finishFrame();
    return open;
}

void SdlInput::discardPending() {
    // Pumping first brings in what the system still holds, so the flush drops that too.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

std::optional<InputEvent> SdlInput::translate(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            auto key = keyFromSdl(event.key.keysym.sym);
            // A held key sends repeats; dropping them leaves one KeyDown for each press.
            if (!key || event.key.repeat) return std::nullopt;
            InputEvent out;
            out.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
            out.key = *key;
            return out;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; the finger events below already carry them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            return pointerEvent(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, 0,
                                mouseFraction(event.button.windowID, event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return pointerEvent(Kind::PointerMove, 0,
                                mouseFraction(event.motion.windowID, event.motion.x, event.motion.y));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Kind kind = event.type == SDL_FINGERDOWN
                            ? Kind::PointerDown
                            : (event.type == SDL_FINGERUP ? Kind::PointerUp : Kind::PointerMove);
            int pointer = fingerPointer(event.tfinger.fingerId, kind == Kind::PointerUp);
            // SDL already gives finger positions as fractions from 0 to 1, so no window size is
            // needed.
            return pointerEvent(kind, pointer, {event.tfinger.x, event.tfinger.y});
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                InputEvent out;
                out.kind = Kind::FocusLost;
                return out;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// Two fingers get 1 and 2. If the first lifts while the second stays, the next one gets 3, so a
// number is not reused while any finger is down; once all have lifted, counting starts at 1 again.
// An id not seen before gets a number whichever finger event brings it.
int SdlInput::fingerPointer(int64_t fingerId, bool release) {
    auto it = fingers_.find(fingerId);
    int pointer = it != fingers_.end() ? it->second : (fingers_[fingerId] = nextFinger_++);
    if (release) fingers_.erase(fingerId);
    if (fingers_.empty()) nextFinger_ = 1;
    return pointer;
}

}  // namespace render
