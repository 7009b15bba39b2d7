#include "game/ads/ad_objects.h"

#include <string>

#include "game/ads/ad_mob_manager.h"
#include "game/ads/chart_ads.h"
#include "game/ads/facebook_ad_manager_int.h"
#include "game/ads/facebookad_managervideo.h"
#include "game/ads/unity_video_ads.h"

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
}  // namespace

void ensureAdObjects(engine::Engine& engine) {
    ensure<FacebookAdManagerInt>(engine);
    ensure<FacebookadManagervideo>(engine);
    ensure<adMobManager>(engine);
    ensure<chart_Ads>(engine);
    ensure<UnityVideoAds>(engine);
}

}  // namespace game
