/*
 * Keeps the game's achievement list and picks the client that answers an engine's calls. The list
 * is one static shared by the whole process, while the installed client belongs to a single
 * engine, whose LocalGameServices steps in when none is set.
 */
#include "platform/services/game_services.h"

#include "platform/engine/engine.h"
#include "platform/services/local_game_services.h"

namespace services {

namespace {
std::vector<Achievement>& registry() {
    static std::vector<Achievement> achievements;
    return achievements;
}

// The client an engine's calls go to, kept by the engine.
struct InstalledClient : engine::System {
    GameServices* client = nullptr;
};
}  // namespace

void registerAchievements(std::vector<Achievement> achievements) {
    // Replaces the earlier list rather than adding to it.
    registry() = std::move(achievements);
}

const std::vector<Achievement>& registeredAchievements() {
    return registry();
}

void install(engine::Engine& engine, GameServices* client) {
    engine.service<InstalledClient>().client = client;
}

GameServices& client(engine::Engine& engine) {
    if (GameServices* chosen = engine.service<InstalledClient>().client) return *chosen;
    return engine.service<LocalGameServices>();
}

}  // namespace services
