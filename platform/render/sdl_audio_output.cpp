/*
 * Matches the mixer's channels to the engine's sources once a frame. sync finds new, running and
 * vanished sources; start gives a new play a free channel, and halt takes it back. The samples are
 * made on the mixer's thread, where pitchEffect has the channel's PitchVoice write over the
 * looping silence. A voice may therefore be set up only while its channel is halted. If opening
 * fails, open_ stays false and sync does nothing.
 */
#include "platform/render/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "platform/engine/log.h"

namespace render {
namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;

struct EffectContext {
    PitchVoice* voice;
    int channels;
};

// Runs on the mixer's thread: the channel's own samples are replaced by the voice's resampled ones.
void pitchEffect(int, void* stream, int length, void* context) {
    auto* effect = static_cast<EffectContext*>(context);
    // The length is in bytes: 8192 bytes of stereo floats make 8192 / 4 / 2 = 1024 frames.
    const int frames = length / static_cast<int>(sizeof(float)) / effect->channels;
    effect->voice->render(static_cast<float*>(stream), frames, effect->channels);
}

// The mixer calls this once the effect is removed or its channel stops, which is when the context
// made in start is freed.
void pitchEffectDone(int, void* context) {
    delete static_cast<EffectContext*>(context);
}

bool openMixer() {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kFrequency, AUDIO_F32SYS, 2, kBufferFrames) == 0;
}

}  // namespace

SdlAudioOutput::SdlAudioOutput() {
    for (auto& voice : voices_) voice = std::make_unique<PitchVoice>();
    open();
}

void SdlAudioOutput::open() {
    if (!openMixer()) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL picks its driver when audio starts, so the hint must be set between the quit and the
        // second try.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!openMixer()) {
            engine::log("Sound is off: no audio device (" + reason + ")");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        engine::log("No sound device (" + reason + "); sound goes to the dummy driver");
    }
    Uint16 format = 0;
    // The device may have opened with another rate or channel count than asked for, so later sums
    // use these values.
    Mix_QuerySpec(&frequency_, &format, &channels_);
    if (format != AUDIO_F32SYS || channels_ <= 0) {
        engine::log("Sound is off: the mixer did not accept 32-bit float samples");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    silentFrames_.assign(static_cast<size_t>(kBufferFrames * channels_), 0.0f);
    // The chunk points at silentFrames_ without copying, so the vector must not be resized while
    // the chunk exists.
    silence_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silentFrames_.data()),
                                 static_cast<Uint32>(silentFrames_.size() * sizeof(float)));
    if (!silence_) {
        engine::log(std::string("Sound is off: the mixer took no chunk (") + Mix_GetError() + ")");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    // The mixer marks a paused channel with the tick count, so a pause in SDL's first millisecond would not
    // hold.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    // Set last: each early return has already undone its own setup, and the destructor then has
    // nothing to close.
    open_ = true;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_FreeChunk(silence_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioOutput::channelOf(const engine::AudioSource* source) const {
    auto it = tracks_.find(source);
    return it == tracks_.end() ? -1 : it->second.channel;
}

SdlAudioOutput::ChannelState SdlAudioOutput::channelState(int channel) const {
    if (!open_ || channel < 0 || channel >= kChannels) return {};
    return {Mix_Playing(channel) != 0, Mix_Paused(channel) != 0, Mix_Volume(channel, -1)};
}

void SdlAudioOutput::sync(const engine::Audio& audio) {
    if (!open_) return;
    if (audio.silent() != paused_) {
        paused_ = audio.silent();
        paused_ ? Mix_Pause(-1) : Mix_Resume(-1);
    }
    std::unordered_set<const engine::AudioSource*> alive;
    for (const engine::AudioSource* source : audio.sources()) {
        alive.insert(source);
        Track& track = tracks_[source];
        const bool playing = source->isPlaying() && source->currentClip();
        if (playing && track.playCount != source->playCount()) start(track, *source);
        if (!playing && track.channel >= 0) halt(track);
        // Stored even when start found no channel, so that play stays silent instead of being
        // tried again each frame.
        track.playCount = source->playCount();
        if (track.channel < 0) continue;
        const float level = source->mute ? 0.0f : std::clamp(audio.volume() * source->volume, 0.0f, 1.0f);
        // A listener at 0.8 and a source at 0.5 give 0.4, and 0.4 × 128 = 51.2 rounds to 51.
        Mix_Volume(track.channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
        voices_[static_cast<size_t>(track.channel)]->setPitch(source->pitch);
    }
    // Sources gone from the list may already be destroyed, so their pointers serve only as keys
    // here.
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        if (alive.count(it->first)) {
            ++it;
            continue;
        }
        halt(it->second);
        it = tracks_.erase(it);
    }
}

std::optional<FrameView> SdlAudioOutput::cache(const engine::ClipRef& clip) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return std::nullopt;
    // The cache keeps the clip alive, so its address cannot be reused by another clip.
    clips_.try_emplace(clip.get(), clip);
    return FrameView{clip->samples.data(), clip->samples.size(),
                     static_cast<double>(clip->sampleRate) / frequency_};
}

void SdlAudioOutput::start(Track& track, const engine::AudioSource& source) {
    halt(track);
    const std::optional<FrameView> clip = cache(source.currentClip());
    int channel = freeChannel();
    if (!clip || channel < 0) return;
    PitchVoice& voice = *voices_[static_cast<size_t>(channel)];
    // The channel is idle, so the mixer's thread is not reading the voice while it is set up.
    voice.start(*clip, source.loop);
    voice.setPitch(source.pitch);
    // Registered before playing so that the first buffer already carries the voice;
    // pitchEffectDone frees the context.
    Mix_RegisterEffect(channel, pitchEffect, pitchEffectDone, new EffectContext{&voice, channels_});
    // The silence loops for as long as the voice sounds; the engine says when a clip that does not loop ends.
    if (Mix_PlayChannel(channel, silence_, -1) < 0) {
        Mix_UnregisterAllEffects(channel);
        return;
    }
    // sync pauses channels only when the listener's state changes, so one started during a pause
    // must be paused here.
    if (paused_) Mix_Pause(channel);
    busy_[static_cast<size_t>(channel)] = true;
    track.channel = channel;
}

void SdlAudioOutput::halt(Track& track) {
    if (track.channel < 0) return;
    // The channel must be halted before busy_ is cleared, or start could set up a voice still
    // being read.
    Mix_HaltChannel(track.channel);
    Mix_UnregisterAllEffects(track.channel);
    busy_[static_cast<size_t>(track.channel)] = false;
    track.channel = -1;
}

int SdlAudioOutput::freeChannel() const {
    for (int channel = 0; channel < kChannels; ++channel)
        if (!busy_[static_cast<size_t>(channel)]) return channel;
    return -1;
}

}  // namespace render
