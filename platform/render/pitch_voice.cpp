/*
 * Plays a clip by moving a fractional read position through its samples, so pitch and sample rate
 * both come down to the length of one step. start() resets the position that render() then
 * advances.
 */
#include "platform/render/pitch_voice.h"

#include <algorithm>
#include <cmath>

namespace render {

void PitchVoice::start(FrameView clip, bool loop) {
    clip_ = clip;
    loop_ = loop;
    position_ = 0.0;
    finished_ = !clip.data || clip.frames == 0;
}

void PitchVoice::render(float* out, int frames, int channels) {
    // The floor keeps the position moving forward when the pitch is zero or negative.
    const float pitch = std::max(pitch_.load(std::memory_order_relaxed), 0.01f);
    const size_t count = clip_.frames;
    auto at = [this](size_t frame) { return clip_.data[frame]; };
    for (int f = 0; f < frames; ++f) {
        float value = 0.0f;
        // The overshoot is kept: in a loop of 10 samples, position 10.4 goes on at 0.4.
        if (!finished_ && loop_ && position_ >= count)
            position_ = std::fmod(position_, static_cast<double>(count));
        if (!finished_ && position_ >= count) finished_ = true;
        if (!finished_) {
            auto index = static_cast<size_t>(position_);
            float frac = static_cast<float>(position_ - index);
            // The last sample blends into the first in a loop, otherwise into itself.
            size_t next = index + 1 < count ? index + 1 : (loop_ ? 0 : index);
            value = at(index) + (at(next) - at(index)) * frac;
            position_ += pitch * clip_.step;
        }
        for (int c = 0; c < channels; ++c) out[f * channels + c] = value;
    }
}

}  // namespace render
