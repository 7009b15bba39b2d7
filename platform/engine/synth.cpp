/*
 * Generates short sound clips from note descriptions. Each note is rendered to samples on its own,
 * then sequence appends the results while chord adds them up.
 */
#include "platform/engine/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::synth {
namespace {

constexpr float kTwoPi = 6.2831853f;

// Expects a phase from 0 up to but not including 1; noise ignores it and advances the caller's
// state instead.
float waveAt(Wave wave, float phase, uint32_t& noiseState) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(phase * kTwoPi);
        case Wave::Square:
            return phase < 0.5f ? 0.6f : -0.6f;
        case Wave::Saw:
            return (phase * 2.0f - 1.0f) * 0.7f;
        case Wave::Noise:
            noiseState = noiseState * 1664525u + 1013904223u;
            // The top 24 bits are scaled to the range from -1 up to just below 1.
            return static_cast<float>(noiseState >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }
    return 0.0f;
}

std::vector<float> render(const Note& note) {
    // 0.1 seconds gives 2205 samples; a negative length gives none.
    const int count = static_cast<int>(note.seconds * kSampleRate);
    std::vector<float> out(static_cast<size_t>(std::max(count, 0)));
    float phase = 0.0f;
    // The fixed seed makes a noise note come out the same on every render.
    uint32_t noise = 22222u;
    const float attack = 0.004f;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float progress = t / note.seconds;
        float hz = note.startHz + (note.endHz - note.startHz) * progress;
        // Adding up the phase keeps the wave unbroken while the pitch glides; 440 Hz advances it
        // by about 0.02 a sample.
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
        // The attack rises over 0.004 seconds, about 88 samples.
        float envelope = std::min(1.0f, t / attack) * std::exp(-note.decay * t);
        // A short fade at the end keeps the clip from clicking.
        envelope *= std::min(1.0f, (note.seconds - t) / attack);
        out[static_cast<size_t>(i)] = waveAt(note.wave, phase, noise) * note.gain * envelope;
    }
    return out;
}

ClipRef makeClip(std::string name, std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kSampleRate;
    clip->samples = std::move(samples);
    return clip;
}

}  // namespace

ClipRef sequence(std::string name, const std::vector<Note>& notes) {
    std::vector<float> samples;
    for (const Note& note : notes) {
        std::vector<float> part = render(note);
        samples.insert(samples.end(), part.begin(), part.end());
    }
    return makeClip(std::move(name), std::move(samples));
}

ClipRef chord(std::string name, const std::vector<Note>& notes) {
    std::vector<float> samples;
    for (const Note& note : notes) {
        std::vector<float> part = render(note);
        // Grows with silence, so notes of different lengths can be summed.
        if (part.size() > samples.size()) samples.resize(part.size(), 0.0f);
        for (size_t i = 0; i < part.size(); ++i) samples[i] += part[i];
    }
    // Sums can leave the valid range: two samples of 0.8 make 1.6, cut to 1.
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return makeClip(std::move(name), std::move(samples));
}

}  // namespace engine::synth
