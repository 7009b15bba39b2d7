#include "game/ads/ad_objects.h"

#include <string>

#include "game/ads/ad_mob_manager.h"
#include "game/ads/chart_ads.h"
#include "game/ads/interstitial_chain.h"
#include "game/ads/rewarded_chain.h"
#include "game/data/run_context.h"
#include "platform/ads/ad_service.h"

namespace game {

namespace {
template <class T>
void ensure(engine::Engine& engine) {
    engine::Ref<T>& instance = T::Instance(engine);
    if (instance) return;
    engine::GameObject* object = engine::GameObject::create(std::string(T::typeName));
    T* component = object->addComponent<T>();
    // Outside a scene build the creation step has run already; inside one it runs when the build ends, so
    // claim the instance now and a second call in the same build makes no copy.
    if (!instance) instance = component;
}

template <class T>
void add() {
    engine::GameObject::create(std::string(T::typeName))->addComponent<T>();
}
}  // namespace

void ensureAdObjects(engine::Engine& engine) {
    ads::adService(engine).setServerAddress(context(engine).online.serverUrl);
    ensure<FacebookAdManagerInt>(engine);
    ensure<FacebookAdManagerInt1>(engine);
    ensure<AdmobInt>(engine);
    ensure<AdmobInt1>(engine);
    ensure<Adxint>(engine);
    ensure<Adxint1>(engine);
    ensure<UnityIntAds>(engine);
    ensure<adMobManager>(engine);
    ensure<chart_Ads>(engine);
    ensure<UnityVideoAds>(engine);
}

void addRewardedWrappers() {
    add<FacebookadManagervideo>();
    add<FacebookadManagervideo1>();
    add<AdmobVdo>();
    add<AdmobVdo1>();
    add<Adxvdo>();
    add<Adxvdo1>();
}

}  // namespace game
