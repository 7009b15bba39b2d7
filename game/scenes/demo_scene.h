#pragma once

namespace game {

/// A small scene that shows the automation driver at work until the game's own scenes are in place.
void buildDemoScene();

}  // namespace game
