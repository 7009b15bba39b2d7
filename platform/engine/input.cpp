/*
 * Turns key and finger events into per-frame state: what is held, what went down or up, and where
 * each finger is. Events add to that state as they arrive, and endFrame then drops the key edges
 * and finished touches, so it must run after the frame's readers. Capture only hides the state
 * from the getters; recording goes on.
 */
#include "platform/engine/input.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {
constexpr std::array<std::pair<Key, std::string_view>, 21> kKeyNames{{
    {Key::Escape, "escape"}, {Key::Space, "space"}, {Key::Enter, "enter"}, {Key::Up, "up"},
    {Key::Down, "down"},     {Key::Left, "left"},   {Key::Right, "right"}, {Key::A, "a"},
    {Key::B, "b"},           {Key::C, "c"},         {Key::D, "d"},         {Key::E, "e"},
    {Key::H, "h"},           {Key::N, "n"},         {Key::P, "p"},         {Key::Q, "q"},
    {Key::R, "r"},           {Key::S, "s"},         {Key::V, "v"},         {Key::W, "w"},
    {Key::Z, "z"},
}};
}  // namespace

void Input::pressKey(Key key) {
    // A key already held gives no second down edge, so repeated presses are harmless. A press and
    // release within one frame leave both edges set.
    if (held_.insert(key).second) down_.insert(key);
}

void Input::releaseKey(Key key) {
    if (held_.erase(key)) up_.insert(key);
}

// The pointer goes stale once touches_ grows or is erased from.
Touch* Input::findTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::touchBegin(int fingerId, Vec2 position) {
    // Restarting a listed finger in place keeps one entry per id.
    if (Touch* existing = findTouch(fingerId)) {
        existing->phase = TouchPhase::Began;
        existing->position = position;
        existing->deltaPosition = {0, 0};
        return;
    }
    touches_.push_back({fingerId, position, {0, 0}, TouchPhase::Began});
}

void Input::touchMove(int fingerId, Vec2 position) {
    Touch* touch = findTouch(fingerId);
    if (!touch) return touchBegin(fingerId, position);
    // Moves within a frame add up: x going 10, 15, 18 gives a delta of 8.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // Began outlasts moves in the same frame, so readers do not miss the start.
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
}

void Input::touchEnd(int fingerId) {
    if (Touch* touch = findTouch(fingerId)) touch->phase = TouchPhase::Ended;
}

void Input::endFrame() {
    down_.clear();
    up_.clear();
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
}

// Matches exactly, so "a" is found and "A" is not.
std::optional<Key> Input::keyFromName(std::string_view name) {
    for (const auto& [key, text] : kKeyNames)
        if (text == name) return key;
    return std::nullopt;
}

std::string Input::keyName(Key key) {
    for (const auto& [k, text] : kKeyNames)
        if (k == key) return std::string(text);
    return "?";
}

}  // namespace engine
