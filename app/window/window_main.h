#pragma once

#include "app/driver/app_options.h"
#include "app/driver/game_session.h"

namespace app {

/// Runs the game in its window. With a script, the script plays first and every frame it steps is drawn;
/// then `--screenshot` writes the last frame and ends the run, or play goes on in the window. Without a
/// script the first scene opens for play (or, with `--screenshot`, shows one frame for the picture).
/// Returns the exit code.
int runWindow(GameSession& session, const AppOptions& options);

}  // namespace app
