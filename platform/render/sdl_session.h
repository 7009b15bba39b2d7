#pragma once

namespace render {

/// Held by everything that starts a part of SDL (the window, sound, input): when the last one goes, SDL shuts
/// down completely, so nothing it set up (its desktop-bus connection among them) outlives the game.
class SdlSession {
public:
    /// Counts one more user of SDL.
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace render
