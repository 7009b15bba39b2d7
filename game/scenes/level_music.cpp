#include "game/scenes/level_music.h"

#include <vector>

#include "platform/engine/synth.h"

namespace game::levels {

engine::ClipRef levelMusic() {
    using engine::synth::Note;
    using engine::synth::Wave;
    static const engine::ClipRef clip = [] {
        // A calm walking bass line under a four-bar hook, quiet enough to drive to.
        const float melody[] = {392, 440, 494, 587, 494, 440, 392, 330,
                                349, 392, 440, 523, 440, 392, 349, 294};
        std::vector<Note> notes;
        for (float hz : melody) {
            notes.push_back({Wave::Square, hz, hz, 0.22f, 0.12f, 5});
            notes.push_back({Wave::Sine, hz / 4, hz / 4, 0.08f, 0.18f, 2});
        }
        return engine::synth::sequence("level music", notes);
    }();
    return clip;
}

}  // namespace game::levels
