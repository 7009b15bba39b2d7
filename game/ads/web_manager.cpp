/*
 * Reveals the scene's web-ad banners as soon as ads are switched on. `start` launches the `wait`
 * coroutine, which stays suspended until `adsOn` holds and then activates the banners once;
 * nothing here hides them again if the switch later changes.
 */
#include "game/ads/web_manager.h"

#include "game/ads/datamanager.h"
#include "game/data/run_context.h"
#include "platform/engine/device.h"

namespace game {
namespace {

// Without a `Datamanager` ads count as off, so `wait` keeps checking until one exists and reports
// 1.
bool adsOn(engine::Engine& engine) {
    const Datamanager* switches = Datamanager::Instance(engine).get();
    return switches && switches->isads() == 1;
}

}  // namespace

void WebManager::describe(engine::ClassBuilder<WebManager>& c) {
    c.staticField("Instance", &Instance).field("WebBaner", &WebManager::WebBaner).op("ShowWebAds",
                                                                                     &WebManager::ShowWebAds);
}
PARKING_REGISTER_CLASS(WebManager);

engine::Ref<WebManager>& WebManager::Instance(engine::Engine& engine) {
    return context(engine).instance<WebManager>();
}

void WebManager::awake() {
    Instance(engine()) = this;
}

void WebManager::start() {
    startRoutine(wait());
}

void WebManager::ShowWebAds() {
    if (engine().device().reachability() == engine::Reachability::NotReachable || !adsOn(engine())) return;
    (void)Datamanager::Instance(engine())->webads();
}

engine::Routine WebManager::wait() {
    co_await engine::waitUntil([this] { return adsOn(engine()); });
    for (const engine::Ref<engine::GameObject>& banner : WebBaner)
        if (engine::GameObject* object = banner.get()) object->setActive(true);
}

}  // namespace game
