#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio.h"
#include "platform/render/pitch_voice.h"
#include "platform/render/sdl_session.h"

struct Mix_Chunk;

namespace render {

/// Plays the engine's audio sources through SDL_mixer. Every frame it follows each source: a new play
/// starts its clip (resampled to the output rate once per clip), a stop halts it; volume is listener ×
/// source (0 when muted); the listener's pause pauses every channel. The sound itself is a mixer effect, a
/// voice that resamples the clip to its pitch (the engine hum follows the revs) on the fly, over a silent
/// chunk that every channel loops. With no sound device it falls back to SDL's dummy driver.
class SdlAudioOutput : public engine::AudioOutput {
public:
    static constexpr int kChannels = 32;

    /// Opens the audio device; logs one line when it has to fall back (or, failing that, stays silent).
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void sync(const engine::Audio& audio) override;
    /// False when not even the dummy driver opened: sources then play silently.
    bool isOpen() const { return open_; }
    /// Clips converted so far.
    size_t cachedClips() const { return clips_.size(); }
    /// The mixer channel a source plays on, or -1.
    int channelOf(const engine::AudioSource* source) const;
    /// What the mixer is doing on a channel.
    struct ChannelState {
        bool playing = false;
        bool paused = false;
        /// 0..128.
        int volume = 0;
    };
    /// The mixer's view of one channel (all false and 0 for a channel out of range).
    ChannelState channelState(int channel) const;

private:
    /// A clip at the output rate, mono, as the voices read it.
    struct CachedClip {
        engine::ClipRef clip;
        OutputSamples samples;
    };
    struct Track {
        unsigned playCount = 0;
        int channel = -1;
    };

    void open();
    CachedClip* cache(const engine::ClipRef& clip);
    void start(Track& track, const engine::AudioSource& source);
    void halt(Track& track);
    int freeChannel() const;

    SdlSession sdl_;
    bool open_ = false;
    bool paused_ = false;
    int frequency_ = 44100;
    int channels_ = 1;
    /// What every playing channel loops; the voice's effect writes the sound over it.
    std::vector<float> silentFrames_;
    Mix_Chunk* silence_ = nullptr;
    std::unordered_map<const engine::AudioClip*, CachedClip> clips_;
    std::unordered_map<const engine::AudioSource*, Track> tracks_;
    std::array<bool, kChannels> busy_{};
    std::array<std::unique_ptr<PitchVoice>, kChannels> voices_;
};

}  // namespace render
