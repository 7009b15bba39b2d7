#pragma once

#include <memory>

#include "app/driver/app_options.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/store/preference_store.h"

namespace app {

/// One running game: the store, the engine with every scene registered, and the log sinks.
class GameSession {
public:
    /// Opens the store (throws store::StoreError when it cannot) and registers the scenes.
    explicit GameSession(const AppOptions& options);
    ~GameSession();

    engine::Engine& engine() { return *engine_; }
    store::PreferenceStore& store() { return *store_; }
    engine::CaptureSink& capture() { return capture_; }
    /// Loads the first scene: the menu, or the lowest build index there is.
    void loadFirstScene();

private:
    engine::CaptureSink capture_;
    std::unique_ptr<engine::FileSink> file_;
    std::unique_ptr<engine::ConsoleSink> console_;
    std::unique_ptr<store::PreferenceStore> store_;
    std::unique_ptr<engine::Engine> engine_;
};

/// Reachability from its command-line name (none, carrier, lan).
std::optional<engine::Reachability> reachabilityFromName(std::string_view name);

}  // namespace app
