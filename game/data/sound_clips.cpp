/*
 * Synthesises the interface sounds in code instead of loading them. Each function builds its clip
 * on the first call and keeps it in a function-local static, so later calls return the same clip
 * without synthesising again.
 */
#include "game/data/sound_clips.h"

#include "platform/engine/synth.h"

namespace game::clips {

using engine::synth::Note;
using engine::synth::Wave;

engine::ClipRef buttonClick() {
    static const engine::ClipRef clip =
        engine::synth::sequence("click", {{Wave::Square, 1800, 1200, 0.05f, 0.35f, 60}});
    return clip;
}

engine::ClipRef back() {
    static const engine::ClipRef clip = engine::synth::sequence(
        "back", {{Wave::Sine, 900, 900, 0.06f, 0.4f, 30}, {Wave::Sine, 600, 600, 0.08f, 0.4f, 30}});
    return clip;
}

// The notes join up: 140 ends the first and starts the second, 70 ends the second and starts the
// third. Change such a pair together to keep the glide unbroken.
engine::ClipRef engineStart() {
    // Starter motor whine, then the engine catching.
    static const engine::ClipRef clip =
        engine::synth::sequence("engine start", {{Wave::Saw, 90, 140, 0.45f, 0.35f, 0.5f},
                                                 {Wave::Saw, 140, 70, 0.25f, 0.45f, 1.0f},
                                                 {Wave::Saw, 70, 60, 0.6f, 0.35f, 2.5f}});
    return clip;
}

engine::ClipRef levelComplete() {
    static const engine::ClipRef clip =
        engine::synth::sequence("level complete", {{Wave::Square, 523, 523, 0.15f, 0.3f, 3},
                                                   {Wave::Square, 659, 659, 0.15f, 0.3f, 3},
                                                   {Wave::Square, 784, 784, 0.15f, 0.3f, 3},
                                                   {Wave::Square, 1047, 1047, 0.5f, 0.3f, 2}});
    return clip;
}

// The two notes differ only in 392 and 494; their other values match.
engine::ClipRef horn() {
    static const engine::ClipRef clip = engine::synth::chord(
        "horn", {{Wave::Square, 392, 392, 0.5f, 0.3f, 0.3f}, {Wave::Square, 494, 494, 0.5f, 0.3f, 0.3f}});
    return clip;
}

// A chord rather than a sequence, so the noise lies over the sine instead of following it.
engine::ClipRef knock() {
    static const engine::ClipRef clip = engine::synth::chord(
        "knock", {{Wave::Sine, 140, 55, 0.25f, 0.6f, 14}, {Wave::Noise, 900, 900, 0.12f, 0.25f, 30}});
    return clip;
}

}  // namespace game::clips
