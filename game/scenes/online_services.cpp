/*
 * Creates the game-data objects once and fills in the game's identity. The switches come first,
 * then the identity with its values, and the client last, so that both are in place when it is
 * made.
 */
#include "game/scenes/online_services.h"

#include "game/ads/api_manager.h"
#include "game/ads/datamanager.h"
#include "game/ads/server_data_manager.h"
#include "game/scenes/ad_unit_ids.h"
#include "platform/engine/device.h"

namespace game {
namespace {

/// The scene values of this game's identity on the game-data server.
void configure(ServerDataManager& identity) {
    identity.TokenNum = "6501";
    identity.GameName = "Parking Lot 3D";
    identity.PkgName = std::string(engine::Device::kAppIdentifier);
    identity.WebURL = "https://parkingdrive3d.example.com/games";
    configureAdUnits(identity);
}

}  // namespace

void ensureOnlineServices(engine::Engine& engine) {
    // The stored instance doubles as the mark that the setup is done: a second call finds it and
    // creates nothing, so no object is made twice.
    if (Datamanager::Instance(engine)) return;
    engine::GameObject* switches = engine::GameObject::create(std::string(Datamanager::typeName));
    Datamanager::Instance(engine) = switches->addComponent<Datamanager>();
    engine.dontDestroyOnLoad(switches);
    engine::GameObject* identity = engine::GameObject::create(std::string(ServerDataManager::typeName));
    configure(*identity->addComponent<ServerDataManager>());
    engine.dontDestroyOnLoad(identity);
    engine::GameObject::create(std::string(APIManager::typeName))->addComponent<APIManager>();
}

}  // namespace game
