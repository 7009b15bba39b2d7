#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace engine {

/// Mono samples in -1..1 with a sample rate; clips are synthesised in code.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;
    /// Length in seconds.
    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};
using ClipRef = std::shared_ptr<const AudioClip>;

class AudioSource;

/// Real sound output (SDL); the engine calls it once per frame with every source's state.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void sync(const class Audio& audio) = 0;
};

/// The audio listener (volume, pause flag) and every audio source; headless it only tracks playing state.
class Audio {
public:
    float volume() const { return volume_; }
    void setVolume(float volume);
    /// While paused no source advances and nothing new is heard.
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    /// Set while the engine is held: nothing advances or is heard, whatever the pause flag says.
    void setHeld(bool held) { held_ = held; }
    /// Paused or held: no source advances and nothing is heard.
    bool silent() const { return paused_ || held_; }

    const std::vector<AudioSource*>& sources() const { return sources_; }
    /// Installs the real output; null goes back to silence. The caller keeps it alive.
    void setOutput(AudioOutput* output) { output_ = output; }

    /// Advances playing sources in unscaled time (sounds finish while the game is frozen).
    void advance(float unscaledDt);

private:
    friend class AudioSource;
    float volume_ = 1.0f;
    bool paused_ = false;
    bool held_ = false;
    std::vector<AudioSource*> sources_;
    AudioOutput* output_ = nullptr;
};

/// Plays one clip at a time.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    ClipRef clip;
    float volume = 1.0f;
    /// Playback speed; the engine sound follows the revs with it.
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void play();
    void stop();
    /// Plays a clip once without changing `clip`.
    void playOneShot(ClipRef oneShot);
    bool isPlaying() const { return playing_; }
    /// Seconds into the clip.
    float time() const { return position_; }
    /// The clip being heard (the one-shot clip, or `clip`).
    const ClipRef& currentClip() const { return current_; }
    /// Changes each time play starts, so an output can tell a restart.
    unsigned playCount() const { return playCount_; }

    void awake() override;
    void onDisable() override;

private:
    friend class Audio;
    void advance(float dt);
    ClipRef current_;
    bool playing_ = false;
    float position_ = 0.0f;
    unsigned playCount_ = 0;
};

}  // namespace engine
