#pragma once

#include "platform/engine/audio.h"

namespace game::clips {

/// The interface sounds, synthesised once and shared.
engine::ClipRef buttonClick();
engine::ClipRef back();
engine::ClipRef engineStart();
engine::ClipRef levelComplete();
engine::ClipRef horn();

}  // namespace game::clips
