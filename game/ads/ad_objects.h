#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Creates the ad objects that live for the whole run, once; scenes call it when they are built.
void ensureAdObjects(engine::Engine& engine);

}  // namespace game
