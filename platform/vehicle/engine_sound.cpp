/*
 * Synthesises a looping engine hum in memory and maps revs to its playback pitch, so one shared
 * clip serves the whole rev range.
 */
#include "platform/vehicle/engine_sound.h"

#include <cmath>

#include "platform/engine/math.h"

namespace vehicle {
namespace {
constexpr float kTwoPi = 6.2831853f;

std::shared_ptr<engine::AudioClip> makeHum() {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "engine hum";
    clip->sampleRate = 22050;
    clip->samples.resize(static_cast<size_t>(clip->sampleRate));
    // Whole-hertz partials repeat exactly once a second, so the loop has no seam.
    for (size_t i = 0; i < clip->samples.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(clip->sampleRate);
        float firing = 0.6f + 0.4f * std::sin(kTwoPi * 30.0f * t);
        // The weights add up to 1 and firing stays within 0.2 to 1, so the samples keep within
        // -0.5 to 0.5.
        float tone = 0.5f * std::sin(kTwoPi * 60.0f * t) + 0.3f * std::sin(kTwoPi * 120.0f * t) +
                     0.15f * std::sin(kTwoPi * 180.0f * t) + 0.05f * std::sin(kTwoPi * 240.0f * t);
        clip->samples[i] = 0.5f * firing * tone;
    }
    return clip;
}
}  // namespace

engine::ClipRef engineHumClip() {
    static const engine::ClipRef hum = makeHum();
    return hum;
}

float enginePitch(float rpm, const VehicleTuning& tuning) {
    // The floor of 1 keeps the division defined when red line and idle coincide.
    float span = std::max(tuning.redlineRpm - tuning.idleRpm, 1.0f);
    return 0.6f + 1.4f * engine::clamp01((rpm - tuning.idleRpm) / span);
}

}  // namespace vehicle
