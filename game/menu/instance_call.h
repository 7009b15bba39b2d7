#pragma once

namespace game {

/// Calls an operation on the live single instance of T (its static `Instance`), if there is one; calls into
/// the ad components are fire and forget.
template <class T>
void callInstance(void (T::*op)()) {
    if (T* instance = T::Instance.get()) (instance->*op)();
}

}  // namespace game
