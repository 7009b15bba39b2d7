#pragma once

#include "platform/engine/audio.h"

namespace game::clips {

/// The interface sounds, synthesised once and shared.
engine::ClipRef buttonClick();
engine::ClipRef back();
engine::ClipRef engineStart();
engine::ClipRef levelComplete();
engine::ClipRef horn();
/// A bump that counts against the vehicle: a dull thud under a short rattle.
engine::ClipRef knock();

}  // namespace game::clips
