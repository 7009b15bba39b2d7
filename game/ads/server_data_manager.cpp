/*
 * Registers the ad identifiers with the engine, keeps the reference through which other code finds
 * them, and reports the game to the game-data server. `start` checks the stored "FirstTime" value
 * and, while it is 0, launches the `Upload` coroutine, which posts three of the fields as a form
 * and logs the outcome.
 */
#include "game/ads/server_data_manager.h"

#include <utility>

#include "game/ads/api_manager.h"
#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "platform/engine/log.h"
#include "platform/web/web_request.h"

namespace game {

void ServerDataManager::describe(engine::ClassBuilder<ServerDataManager>& c) {
    using S = ServerDataManager;
    // Every listed member is a `std::string`, so one table of names and member pointers lets a
    // single loop register them all. A new string member needs a row here to be registered.
    const std::pair<const char*, std::string S::*> fields[] = {
        {"TokenNum", &S::TokenNum},       {"GameName", &S::GameName},
        {"PkgName", &S::PkgName},         {"FBInt", &S::FBInt},
        {"FBVdo", &S::FBVdo},             {"AdmobAppId", &S::AdmobAppId},
        {"AdmobIntId1", &S::AdmobIntId1}, {"AdmobIntId2", &S::AdmobIntId2},
        {"AdmobIntId3", &S::AdmobIntId3}, {"AdmobIntId4", &S::AdmobIntId4},
        {"AdmobIntId5", &S::AdmobIntId5}, {"AdmobVideoId1", &S::AdmobVideoId1},
        {"AdmobVideoId2", &S::AdmobVideoId2}, {"AdmobVideoId3", &S::AdmobVideoId3},
        {"AdmobVideoId4", &S::AdmobVideoId4}, {"AdmobVideoId5", &S::AdmobVideoId5},
        {"AdxInt1", &S::AdxInt1},         {"AdxInt2", &S::AdxInt2},
        {"AdxInt3", &S::AdxInt3},         {"AdxInt4", &S::AdxInt4},
        {"AdxInt5", &S::AdxInt5},         {"Adxvdo1", &S::Adxvdo1},
        {"Adxvdo2", &S::Adxvdo2},         {"Adxvdo3", &S::Adxvdo3},
        {"Adxvdo4", &S::Adxvdo4},         {"Adxvdo5", &S::Adxvdo5},
        {"IronSourceAppkey", &S::IronSourceAppkey}, {"UnityAppID", &S::UnityAppID},
        {"UnityIntID", &S::UnityIntID},   {"UnityVideoID", &S::UnityVideoID},
        {"ApplovinAppID", &S::ApplovinAppID}, {"ApplovinInt", &S::ApplovinInt},
        {"ApplovinVdo", &S::ApplovinVdo}, {"WebURL", &S::WebURL},
    };
    c.staticField("Instance", &Instance);
    for (const auto& [name, member] : fields) c.field(name, member);
}
PARKING_REGISTER_CLASS(ServerDataManager);

engine::Ref<ServerDataManager>& ServerDataManager::Instance(engine::Engine& engine) {
    return context(engine).instance<ServerDataManager>();
}

void ServerDataManager::awake() {
    Instance(engine()) = this;
}

void ServerDataManager::start() {
    // Stored again after `awake`, so when several copies exist, the one that starts last holds the
    // slot.
    Instance(engine()) = this;
    const Preferences prefs = context(engine()).prefs();
    // Any value other than 0 means an upload was already started, whether or not it succeeded.
    if (prefs.get(keys::FirstTime) != 0) return;
    startRoutine(Upload());
    // Written when the upload starts, so an installation makes one attempt at most.
    prefs.set(keys::FirstTime, 1);
}

// Runs as a coroutine, so the form and the request live in its frame while it is suspended. A
// failure is only logged: "FirstTime" is written regardless of the result, so the next start does
// not try again.
engine::Routine ServerDataManager::Upload() {
    web::Form form;
    form.addField("name", GameName);
    form.addField("package_name", PkgName);
    form.addField("token_no", TokenNum);
    web::WebRequest request =
        web::WebRequest::post(serviceUrl(APIManager::endPointUrl(engine()), "/adddetails"), form);
    co_await request.send(engine());
    if (request.result() == web::Result::Success)
        engine::log("Token Success!");
    else
        engine::log("Token upload failed: " + request.error());
}

}  // namespace game
