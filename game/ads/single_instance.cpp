/*
 * Decides whether ads may be shown and logs the show requests that no ad network serves.
 */
#include "game/ads/single_instance.h"

#include "game/data/preference_keys.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"

namespace game {

bool adsAllowed(engine::Engine& engine) {
    const bool online = engine.device().reachability() != engine::Reachability::NotReachable;
    // Offline the preference is not read at all; any value other than 1 keeps ads off.
    return online && context(engine).prefs().get(keys::isads) == 1;
}

void logNoAdNetwork(std::string_view wrapper, std::string_view operation) {
    engine::log(std::string(wrapper) + "." + std::string(operation) +
                ": no ad network is set up; nothing shown");
}

void requestShow(engine::Engine& engine, std::string_view wrapper, std::string_view operation) {
    // When the gate is shut, the request ends without a log line.
    if (adsAllowed(engine)) logNoAdNetwork(wrapper, operation);
}

}  // namespace game
