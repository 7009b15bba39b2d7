#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace services {

/// One achievement as the game registered it with the service.
struct Achievement {
    std::string id;
    std::string name;
};

/// Completion handler of a service call; true on success. Runs on a later frame, on the main thread.
using Done = std::function<void(bool)>;

/// The game-services client: local sign-in, achievement progress, the achievements screen.
class GameServices {
public:
    virtual ~GameServices() = default;

    /// True once the local user has signed in.
    virtual bool authenticated() const = 0;
    /// Display name of the signed-in user; empty while signed out.
    virtual std::string userName() const = 0;
    /// Signs the local user in; `done` learns the outcome on a later frame.
    virtual void authenticate(Done done) = 0;
    /// Reports progress in percent (100 unlocks) for an achievement identifier.
    virtual void reportProgress(std::string_view id, double progress, Done done) = 0;
    /// Opens the achievements screen.
    virtual void showAchievementsUI() = 0;
    /// True while the achievements screen shows; it is over the game, so the back key is its own.
    virtual bool achievementsUIShown() const = 0;
    /// Closes the achievements screen, when it shows.
    virtual void closeAchievementsUI() = 0;
};

/// Gives the service the game's achievements (identifiers and display names, in display order).
void registerAchievements(std::vector<Achievement> achievements);
/// What the game registered.
const std::vector<Achievement>& registeredAchievements();

/// Installs `client` as the one `engine`'s calls go to (null brings back the local client); the caller keeps
/// it alive while it is installed.
void install(engine::Engine& engine, GameServices* client);
/// The client installed in `engine`, else its local client.
GameServices& client(engine::Engine& engine);

}  // namespace services
