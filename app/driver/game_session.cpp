/*
 * Builds one running game and takes it down again, in an order that matters. Log sinks come first
 * so that they receive what later steps log, then the store, and last the engine, which is given
 * its online settings, reachability, quality, scenes and vehicle hooks. The log system and the
 * store's install point hold plain pointers to objects this class owns, so the destructor must
 * withdraw them before the members are freed.
 */
#include "app/driver/game_session.h"

#include <filesystem>

#include "game/data/online_settings.h"
#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "game/level/vehicle_hooks.h"
#include "game/scenes/asset_dir.h"
#include "game/scenes/scene_registry.h"

namespace app {

GameSession::GameSession(const AppOptions& options) {
    std::filesystem::path dir =
        options.dataDir.empty() ? store::defaultDataDir() : std::filesystem::path(options.dataDir);
    engine::addLogSink(&capture_);
    // A headless run without --verbose logs only to the file and the capture sink, where a
    // script's `log` command can pick the lines up.
    if (options.verbose || !options.headless) {
        console_ = std::make_unique<engine::ConsoleSink>();
        engine::addLogSink(console_.get());
    }
    // The folder has to exist before the log file and the store are opened in it. A failure here
    // is passed over because opening the store is the step that reports one.
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    file_ = std::make_unique<engine::FileSink>((dir / "parking.log").string());
    engine::addLogSink(file_.get());
    store_ = store::PreferenceStore::open(dir);
    store::install(store_.get());
    engine_ = std::make_unique<engine::Engine>();
    game::OnlineSettingsLookup online = game::lookUpOnlineSettings(options.server, dir);
    if (online.error) engine::notice("Online setting not used: " + *online.error);
    game::context(*engine_).online = std::move(online.settings);
    // A run that has a server is online unless the command line says otherwise; one without is offline.
    const bool hasServer = !game::context(*engine_).online.serverUrl.empty();
    auto reach = options.reach ? reachabilityFromName(*options.reach) : std::nullopt;
    engine_->device().setReachability(reach.value_or(hasServer ? engine::Reachability::ViaLocalArea
                                                               : engine::Reachability::NotReachable));
    // The quality chosen on the settings page holds from the first frame of the next run.
    if (const int quality = game::Preferences(*store_).get(game::keys::Quality); quality > 0)
        engine_->device().setQualityLevel(quality);
    if (!options.assetDir.empty()) game::setAssetDir(*engine_, options.assetDir);
    game::registerGameScenes(*engine_);
    game::installVehicleHooks(*engine_);
}

GameSession::~GameSession() {
    // The engine goes first, while the store is still installed and the sinks still listen, so its
    // shutdown can use both. Left to member destruction, it would go only after this body had
    // removed them.
    engine_.reset();
    store::install(nullptr);
    engine::removeLogSink(&capture_);
    if (file_) engine::removeLogSink(file_.get());
    if (console_) engine::removeLogSink(console_.get());
}

void GameSession::loadFirstScene() {
    // With no scene registered this does nothing.
    if (auto first = engine_->firstScene()) engine_->loadSceneNow(*first);
}

// The match is exact, including case; an empty result means the name is unknown.
std::optional<engine::Reachability> reachabilityFromName(std::string_view name) {
    if (name == "none") return engine::Reachability::NotReachable;
    if (name == "carrier") return engine::Reachability::ViaCarrier;
    if (name == "lan") return engine::Reachability::ViaLocalArea;
    return std::nullopt;
}

}  // namespace app
