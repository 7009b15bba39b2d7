#pragma once

#include <string_view>

#include "game/data/run_context.h"

namespace game::achievements {

/// Gives the game-services client the ten identifiers and their display names (done once, at program start).
void registerAll();
/// Reports 100 percent for one identifier if the local user is signed in.
void report(RunContext& run, std::string_view id);
/// Starting a time-mode level.
void reportDaring(RunContext& run);
/// Level start: lifetime distance and time played.
void reportDistanceAndTime(RunContext& run);
/// Completion of a normal- or time-mode level: the stored level indices.
void reportLevelCompletion(RunContext& run);

}  // namespace game::achievements
