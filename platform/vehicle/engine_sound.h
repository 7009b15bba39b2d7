#pragma once

#include "platform/engine/audio.h"
#include "platform/vehicle/vehicle_tuning.h"

namespace vehicle {

/// A one-second engine hum that loops without a click, made once and shared.
engine::ClipRef engineHumClip();
/// Playback pitch of the hum at some revs: 0.6 at idle up to 2 at the red line.
float enginePitch(float rpm, const VehicleTuning& tuning);

}  // namespace vehicle
