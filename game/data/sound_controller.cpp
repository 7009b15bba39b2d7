/*
 * Plays one-shot clips through the first entry of audioSources, so a new sound replaces the one
 * before it. The play methods choose a clip and hand it to swithAudioSources, which does nothing
 * when audio is silent or there is no source. On start the controller puts itself in the run
 * context, where other code finds it through Static.
 */
#include "game/data/sound_controller.h"

#include "platform/engine/engine.h"

namespace game {

void SoundController::describe(engine::ClassBuilder<SoundController>& c) {
    c.staticField("Static", &SoundController::Static)
        .op("PlayButtonClickSound", &SoundController::PlayButtonClickSound)
        .op("playBackSound", &SoundController::playBackSound)
        .op("PlayStartEngineSound", &SoundController::PlayStartEngineSound)
        .op("PlayLevlComptSound", &SoundController::PlayLevlComptSound)
        .op("PlayHornSound", &SoundController::PlayHornSound)
        .op("PlayKnockSound", &SoundController::PlayKnockSound)
        .op("PlayStarsSound", &SoundController::PlayStarsSound)
        .computed("isPlaying", [](SoundController& s) { return s.isPlaying(); })
        .computed("clip", [](SoundController& s) {
            // The name is empty unless a clip is playing at this moment.
            engine::AudioSource* src = s.source();
            return src && src->isPlaying() && src->currentClip() ? src->currentClip()->name : std::string();
        });
}
PARKING_REGISTER_CLASS(SoundController);

// Null for an empty list, so each caller tests the result before using it.
engine::AudioSource* SoundController::source() const {
    return audioSources.empty() ? nullptr : audioSources.front().get();
}

void SoundController::stopSource() {
    if (engine::AudioSource* src = source()) src->stop();
}

bool SoundController::isPlaying() const {
    engine::AudioSource* src = source();
    return src && src->isPlaying();
}

void SoundController::swithAudioSources(const engine::ClipRef& clip) {
    // Leaves before touching the source, so in silent mode this method does not stop it either.
    if (engine().audio().silent()) return;
    engine::AudioSource* src = source();
    if (!src) return;
    if (src->isPlaying()) src->stop();
    src->playOneShot(clip);
}

// The extra stop runs even when audio is silent, unlike in the horn or knock methods.
void SoundController::PlayButtonClickSound() {
    stopSource();
    swithAudioSources(BtnSound);
}

void SoundController::playBackSound() {
    stopSource();
    swithAudioSources(BackSound);
}

void SoundController::PlayStartEngineSound() {
    swithAudioSources(EngineSound);
}

void SoundController::PlayLevlComptSound() {
    swithAudioSources(LevComptSound);
}

void SoundController::PlayHornSound() {
    swithAudioSources(HornSound);
}

void SoundController::PlayKnockSound() {
    swithAudioSources(KnockSound);
}

// Has no clip of its own and shares the button click.
void SoundController::PlayStarsSound() {
    swithAudioSources(BtnSound);
}

// The latest controller to start replaces the earlier reference.
void SoundController::start() {
    Static(engine()) = this;
}

}  // namespace game
