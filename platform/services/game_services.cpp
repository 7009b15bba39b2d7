#include "platform/services/game_services.h"

#include "platform/engine/engine.h"
#include "platform/services/local_game_services.h"

namespace services {

namespace {
std::vector<Achievement>& registry() {
    static std::vector<Achievement> achievements;
    return achievements;
}

GameServices*& installed() {
    static GameServices* client = nullptr;
    return client;
}
}  // namespace

void registerAchievements(std::vector<Achievement> achievements) {
    registry() = std::move(achievements);
}

const std::vector<Achievement>& registeredAchievements() {
    return registry();
}

void install(GameServices* client) {
    installed() = client;
}

GameServices& client() {
    if (GameServices* chosen = installed()) return *chosen;
    return engine::Engine::current().service<LocalGameServices>();
}

bool authenticated() {
    return client().authenticated();
}

std::string userName() {
    return client().userName();
}

void authenticate(Done done) {
    client().authenticate(std::move(done));
}

void reportProgress(std::string_view id, double progress, Done done) {
    client().reportProgress(id, progress, std::move(done));
}

void showAchievementsUI() {
    client().showAchievementsUI();
}

}  // namespace services
