#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Creates, once a run, the game-data objects that then live across scene loads: the advertising switches
/// (`Datamanager`, whose creation switches ads off), this game's identity and ad identifiers
/// (`ServerDataManager`) and the game-data client (`APIManager`). The menu scene calls it when it is built.
void ensureOnlineServices(engine::Engine& engine);

}  // namespace game
