#pragma once

namespace game {

/// Creates the ad objects that live for the whole run, once; scenes call it when they are built.
void ensureAdObjects();

}  // namespace game
