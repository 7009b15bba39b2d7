#pragma once

#include <string_view>
#include <vector>

#include "game/data/run_context.h"
#include "platform/engine/audio.h"
#include "platform/engine/class_registry.h"

namespace game {

/// Plays the interface sounds of a scene through one audio source; a new sound cuts the previous one.
class SoundController : public engine::Component {
public:
    static constexpr std::string_view typeName = "SoundController";
    static void describe(engine::ClassBuilder<SoundController>& c);

    engine::ClipRef BtnSound;
    engine::ClipRef BackSound;
    engine::ClipRef EngineSound;
    engine::ClipRef LevComptSound;
    engine::ClipRef HornSound;
    /// Heard when a knock counts against the vehicle (energy or the collision limit).
    engine::ClipRef KnockSound;
    /// The instance of the current scene.
    static engine::Ref<SoundController>& Static(engine::Engine& engine) {
        return context(engine).instance<SoundController>();
    }
    /// Only the first element is used.
    std::vector<engine::Ref<engine::AudioSource>> audioSources;

    void PlayButtonClickSound();
    void playBackSound();
    void PlayStartEngineSound();
    void PlayLevlComptSound();
    void PlayHornSound();
    void PlayKnockSound();
    void PlayStarsSound();
    void swithAudioSources(const engine::ClipRef& clip);

    /// True while the first audio source is playing.
    bool isPlaying() const;

    void start() override;

private:
    engine::AudioSource* source() const;
    void stopSource();
};

}  // namespace game
