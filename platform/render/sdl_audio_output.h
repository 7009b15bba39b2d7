#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio.h"
#include "platform/render/pitch_voice.h"

struct Mix_Chunk;

namespace render {

/// Plays the engine's audio sources through SDL_mixer. Every frame it follows each source: a new play
/// starts its clip (made into a Mix_Chunk once per clip), a stop halts it; volume is listener × source
/// (0 when muted); the listener's pause pauses every channel. Pitch (the engine hum follows the revs) is a
/// mixer effect that resamples the clip on the fly. With no sound device it falls back to SDL's dummy driver.
class SdlAudioOutput : public engine::AudioOutput {
public:
    static constexpr int kChannels = 32;

    /// Opens the audio device; logs one line when it has to fall back (or, failing that, stays silent).
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void sync(const engine::Audio& audio) override;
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
    ChannelState channelState(int channel) const;

private:
    /// A clip in the mixer's format, which the voices also read from.
    struct CachedClip {
        engine::ClipRef clip;
        std::vector<float> frames;
        Mix_Chunk* chunk = nullptr;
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

    bool open_ = false;
    bool paused_ = false;
    int frequency_ = 44100;
    int channels_ = 1;
    std::unordered_map<const engine::AudioClip*, CachedClip> clips_;
    std::unordered_map<const engine::AudioSource*, Track> tracks_;
    std::array<bool, kChannels> busy_{};
    std::array<std::unique_ptr<PitchVoice>, kChannels> voices_;
};

}  // namespace render
