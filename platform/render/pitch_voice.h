#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace render {

/// A mono clip as it was made: `frames` samples, of which one output frame moves on `step` at pitch 1 (the
/// clip's rate over the output's), so a clip is heard at any output rate without a copy at that rate.
struct FrameView {
    const float* data = nullptr;
    size_t frames = 0;
    double step = 1.0;
};

/// Resamples one playing clip to the output rate and any pitch, linearly, as the mixer asks for sound. The
/// mixer's thread calls render(); the game's thread sets the pitch at any time and everything else only while
/// the voice is silent.
class PitchVoice {
public:
    /// Starts a clip from its beginning.
    void start(FrameView clip, bool loop);
    /// Playback speed; 2 plays an octave up in half the time.
    void setPitch(float pitch) { pitch_.store(pitch, std::memory_order_relaxed); }
    /// Writes `frames` frames of `channels` interleaved floats; after a clip that does not loop, silence.
    void render(float* out, int frames, int channels);
    /// True once a clip that does not loop has played to its end.
    bool finished() const { return finished_; }

private:
    FrameView clip_;
    bool loop_ = false;
    bool finished_ = true;
    double position_ = 0.0;
    std::atomic<float> pitch_{1.0f};
};

}  // namespace render
