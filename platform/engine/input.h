#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace engine {

/// Keys the game reads; Escape is the device's back key.
enum class Key {
    Escape,
    Space,
    Enter,
    Up,
    Down,
    Left,
    Right,
    A,
    B,
    C,
    D,
    E,
    H,
    N,
    P,
    Q,
    R,
    S,
    V,
    W,
    Z,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, in reference-canvas pixels (1280x720, origin bottom left).
struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

/// Keyboard, touches and the accelerometer, as fed by the window or the automation driver.
class Input {
public:
    bool getKey(Key key) const { return !captured_ && held_.count(key) > 0; }
    /// Pressed / released during this frame.
    bool getKeyDown(Key key) const { return !captured_ && down_.count(key) > 0; }
    bool getKeyUp(Key key) const { return !captured_ && up_.count(key) > 0; }
    void pressKey(Key key);
    void releaseKey(Key key);

    const std::vector<Touch>& touches() const { return captured_ ? kNoTouches : touches_; }
    int touchCount() const { return static_cast<int>(touches().size()); }
    /// Starts, moves or ends a finger; phases settle to Stationary and ended fingers go at the end of the
    /// frame.
    void touchBegin(int fingerId, Vec2 position);
    void touchMove(int fingerId, Vec2 position);
    void touchEnd(int fingerId);

    /// Gravity in device axes, in g; x leans left/right (tilt steering reads it).
    Vec3 acceleration() const { return acceleration_; }
    void setAcceleration(Vec3 value) { acceleration_ = value; }

    /// While captured (a full-screen ad holds the engine) the game reads no keys and no touches; the UI's
    /// pointer still reaches the widgets on top.
    void setCaptured(bool captured) { captured_ = captured; }
    bool captured() const { return captured_; }

    /// Clears this frame's key edges and settles touch phases.
    void endFrame();

    static std::optional<Key> keyFromName(std::string_view name);
    static std::string keyName(Key key);

private:
    Touch* findTouch(int fingerId);
    std::set<Key> held_, down_, up_;
    std::vector<Touch> touches_;
    Vec3 acceleration_{0, 0, -1};
    bool captured_ = false;
    static inline const std::vector<Touch> kNoTouches;
};

}  // namespace engine
