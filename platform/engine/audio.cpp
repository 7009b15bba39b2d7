/*
 * Tracks the live sources, moves their play positions each frame and then hands the result to the
 * output. Sources list and unlist themselves in constructor and destructor, so the list never owns
 * them.
 */
#include "platform/engine/audio.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace engine {

void Audio::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::advance(float unscaledDt) {
    if (!silent())
        for (AudioSource* source : sources_) source->advance(unscaledDt);
    // Runs even while silent, so the output still gets to see a pause.
    if (output_) output_->sync(*this);
}

AudioSource::AudioSource() {
    Engine::current().audio().sources_.push_back(this);
}

AudioSource::~AudioSource() {
    if (Engine::exists()) std::erase(Engine::current().audio().sources_, this);
}

void AudioSource::play() {
    playOneShot(clip);
}

void AudioSource::playOneShot(ClipRef oneShot) {
    current_ = std::move(oneShot);
    position_ = 0.0f;
    // A null or empty clip never counts as playing, so advance can use current_ unchecked.
    playing_ = current_ != nullptr && current_->length() > 0.0f;
    ++playCount_;
}

void AudioSource::stop() {
    playing_ = false;
    position_ = 0.0f;
}

void AudioSource::awake() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::advance(float dt) {
    if (!playing_) return;
    position_ += dt * pitch;
    float length = current_->length();
    if (position_ < length) return;
    // Looping keeps the overshoot: in a 2 s clip, position 5 becomes 5 - 2 * 2 = 1.
    if (loop)
        position_ -= length * static_cast<int>(position_ / length);
    else
        stop();
}

}  // namespace engine
