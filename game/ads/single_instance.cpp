#include "game/ads/single_instance.h"

#include "game/data/preference_keys.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"
#include "platform/store/preference_store.h"

namespace game {

bool adsAllowed() {
    const bool online =
        engine::Engine::current().device().reachability() != engine::Reachability::NotReachable;
    return online && store::prefs().getInt(keys::isads) == 1;
}

void logNoAdNetwork(std::string_view wrapper, std::string_view operation) {
    engine::log(std::string(wrapper) + "." + std::string(operation) +
                ": no ad network is set up; nothing shown");
}

void requestShow(std::string_view wrapper, std::string_view operation) {
    if (adsAllowed()) logNoAdNetwork(wrapper, operation);
}

}  // namespace game
