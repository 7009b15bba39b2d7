#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace render {

/// A clip's samples at the output rate, one value per frame (the clips are mono).
using OutputSamples = std::vector<float>;

/// A mono clip at the output rate: `frames` samples, one a frame.
struct FrameView {
    const float* data = nullptr;
    size_t frames = 0;
};

/// Resamples one playing clip to any pitch as the mixer asks for sound. The mixer's thread calls render();
/// the game's thread sets the pitch at any time and everything else only while the voice is silent.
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

/// Linear resampling of a clip from its rate to the output rate.
OutputSamples resampleClip(const std::vector<float>& samples, int fromRate, int toRate);

}  // namespace render
