#include "game/ads/ad_mob_manager.h"

namespace game {

void adMobManager::describe(engine::ClassBuilder<adMobManager>& c) {
    c.staticField("Instance", &Instance)
        .op("ShowInterAdNext", &adMobManager::ShowInterAdNext)
        .op("ShowInterAdPlay", &adMobManager::ShowInterAdPlay);
}
PARKING_REGISTER_CLASS(adMobManager);

void adMobManager::ShowInterAdNext() {
    requestShow(engine(), typeName, "ShowInterAdNext");
}

void adMobManager::ShowInterAdPlay() {
    requestShow(engine(), typeName, "ShowInterAdPlay");
}

}  // namespace game
