#pragma once

#include <string>
#include <vector>

#include "platform/engine/audio.h"

namespace engine::synth {

enum class Wave { Sine, Square, Saw, Noise };

/// One note: a wave gliding from `startHz` to `endHz` with a quick attack and an exponential decay.
struct Note {
    Wave wave = Wave::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f;
    float seconds = 0.1f;
    float gain = 0.5f;
    /// Decay speed; 0 holds the level to the end.
    float decay = 6.0f;
};

inline constexpr int kSampleRate = 22050;

/// Renders notes one after another into a clip.
ClipRef sequence(std::string name, const std::vector<Note>& notes);
/// Renders notes on top of each other into a clip as long as the longest one.
ClipRef chord(std::string name, const std::vector<Note>& notes);

}  // namespace engine::synth
