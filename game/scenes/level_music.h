#pragma once

#include "platform/engine/audio.h"

namespace game::levels {

/// The level scenes' looping tune, synthesised once and shared.
engine::ClipRef levelMusic();

}  // namespace game::levels
