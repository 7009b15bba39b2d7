/*
 * Mirrors the stored ad consent and the RemoveAds preference in fields that scripts can reach by
 * name. Starting up reads the consent number, keeps the object across scene loads, publishes it
 * through a second instance reference and derives adsAllowed and the consent text. Later answers
 * go through SetGameConsent, which changes the text and the preference together.
 */
#include "game/ads/ad_mob_manager.h"

#include "game/data/preference_keys.h"

namespace game {

void adMobManager::describe(engine::ClassBuilder<adMobManager>& c) {
    using M = adMobManager;
    c.staticField("_instance", &Instance)
        .staticField("myAdmobInstance", &myAdmobInstance)
        .op("SetGameConsent", &M::SetGameConsent)
        .op("SetAdsOnOff", &M::SetAdsOnOff)
        .field("hasShownOnce", &M::hasShownOnce)
        .field("adsAllowed", &M::adsAllowed)
        .field("consent", &M::consent)
        .field("value", &M::value);
    // The element type is deduced from the first entry alone, so each later entry must also pair a
    // name with a void member taking no arguments.
    for (const auto& [name, op] : {std::pair{"RequestPlayInterStital", &M::RequestPlayInterStital},
                                   {"RequestGarageInterStital", &M::RequestGarageInterStital},
                                   {"RequestExitInterStital", &M::RequestExitInterStital},
                                   {"RequestNextInterStital", &M::RequestNextInterStital},
                                   {"RequestRetryInterStital", &M::RequestRetryInterStital},
                                   {"RequestHomeInterStital", &M::RequestHomeInterStital},
                                   {"RequestInterstitial", &M::RequestInterstitial},
                                   {"ShowInterAdPlay", &M::ShowInterAdPlay},
                                   {"ShowInterAdGarage", &M::ShowInterAdGarage},
                                   {"ShowInterAdExit", &M::ShowInterAdExit},
                                   {"ShowInterAdNext", &M::ShowInterAdNext},
                                   {"ShowInterAdRetry", &M::ShowInterAdRetry},
                                   {"ShowInterAdHome", &M::ShowInterAdHome},
                                   {"HandleOnAdClosedPlay", &M::HandleOnAdClosedPlay},
                                   {"HandleOnAdClosedHome", &M::HandleOnAdClosedHome},
                                   {"HandleOnAdClosedGarage", &M::HandleOnAdClosedGarage},
                                   {"HandleOnAdClosedExit", &M::HandleOnAdClosedExit},
                                   {"HandleOnAdClosedNext", &M::HandleOnAdClosedNext},
                                   {"HandleOnAdClosedRetry", &M::HandleOnAdClosedRetry}})
        c.op(name, op);
}
PARKING_REGISTER_CLASS(adMobManager);

engine::Ref<adMobManager>& adMobManager::myAdmobInstance(engine::Engine& engine) {
    struct Started {};
    return context(engine).instance<adMobManager, Started>();
}

void adMobManager::start() {
    value = context(engine()).prefs().get(keys::myconcent);
    engine().dontDestroyOnLoad(&gameObject());
    myAdmobInstance(engine()) = this;
    SetAdsOnOff();
    // The unsigned cast counts a negative number as consent: -1 becomes 4294967295 and gives "1",
    // while 0 and 1 give "0".
    consent = static_cast<unsigned>(value) >= 2 ? "1" : "0";
}

void adMobManager::SetGameConsent(int answer) {
    // The answer is reduced to two stored numbers: 5 or -1 is saved as 2, and 0 as 1, so a refusal
    // stays distinct from never asked. The value field keeps what start read.
    const bool given = static_cast<unsigned>(answer) > 1;
    consent = given ? "1" : "0";
    context(engine()).prefs().set(keys::myconcent, given ? 2 : 1);
}

void adMobManager::SetAdsOnOff() {
    // adsAllowed is a copy, so a later change to RemoveAds shows only after another call.
    adsAllowed = context(engine()).prefs().get(keys::RemoveAds) != 1;
}

}  // namespace game
