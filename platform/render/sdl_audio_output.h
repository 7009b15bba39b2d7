#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio.h"
#include "platform/render/pitch_voice.h"
#include "platform/render/sdl_session.h"

struct Mix_Chunk;

namespace render {

/// Plays the engine's audio sources through SDL_mixer. Every frame it follows each source: a new play
/// starts its clip (read as it was made, at its own rate), a stop halts it; volume is listener ×
/// source (0 when muted); the listener's pause pauses every channel. The sound itself is a mixer effect, a
/// voice that resamples the clip to the output rate and its pitch (the engine hum follows the revs) on the
/// fly, over a silent chunk that every channel loops. With no sound device it falls back to SDL's dummy
/// driver.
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
    /// Clips held for the voices so far.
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
    struct Track {
        unsigned playCount = 0;
        int channel = -1;
    };

    void open();
    /// The clip as a voice reads it; nothing for a clip without samples or a rate.
    std::optional<FrameView> cache(const engine::ClipRef& clip);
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
    /// Every clip played so far, kept alive for the voices that read it.
    std::unordered_map<const engine::AudioClip*, engine::ClipRef> clips_;
    std::unordered_map<const engine::AudioSource*, Track> tracks_;
    std::array<bool, kChannels> busy_{};
    std::array<std::unique_ptr<PitchVoice>, kChannels> voices_;
};

}  // namespace render
