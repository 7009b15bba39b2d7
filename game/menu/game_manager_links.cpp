#include "game/ads/sprite_saver.h"
#include "game/data/sound_controller.h"
#include "game/menu/game_manager.h"
#include "game/menu/panel_steps.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/services/game_services.h"

namespace game {

void GameManager::quietgame() {
    callInstance(engine(), &SoundController::playBackSound);
    // Every store write is already committed, so the program may end after this frame.
    engine().requestQuit();
}

void GameManager::SetExitAds() {
    rang = engine::random::range(1, kExitBackgrounds + 1);
    engine::log("rang" + std::to_string(rang));
    showExitBackground(rang);
}

void GameManager::showExitBackground(int number) {
    const ObjectRef backgrounds[kExitBackgrounds] = {BgImg1, BgImg2, BgImg3, BgImg4, BgImg5};
    for (int i = 0; i < kExitBackgrounds; ++i) panels::setActive(backgrounds[i], i + 1 == number);
}

void GameManager::openLink(const std::string& url) {
    engine::Device& device = engine().device();
    // A web page needs the network; store links and pages alike need something to open them.
    const bool web = url.rfind("http", 0) == 0;
    if (web && device.reachability() == engine::Reachability::NotReachable)
        return showNotice("No network: connect to the internet to open this page");
    if (!device.openUrl(url)) showNotice("Nothing on this device can open this link");
}

void GameManager::showNotice(const std::string& text) {
    notice_.show(noticeTxt.get(), text, engine().clock().unscaledTime, kNoticeSeconds);
}

void GameManager::RateClick() {
    openLink(storeAppPrefix + std::string(engine::Device::kAppIdentifier));
}

void GameManager::MoreApp() {
    callInstance(engine(), &SoundController::playBackSound);
    openLink(moreAppUrl);
}

void GameManager::showPrivacyMenu() {
    openLink(privacyUrl);
}

void GameManager::GameAds1() {
    callInstance(engine(), &SoundController::playBackSound);
    const Sprite_Saver* cache = Sprite_Saver::Instance(engine()).get();
    if (!cache || cache->s1Link.empty()) return openLink(promotedApp1Url);
    // The link of the promotion the prompt shows, which is the one the click reports; the first one when
    // none has been drawn.
    const bool drawn = rang >= 1 && rang <= kExitBackgrounds && !cache->link(rang).empty();
    if (Exit_Ads* exitAds = exitAdsObj.get()) exitAds->GetClickCount();
    openLink(drawn ? cache->link(rang) : cache->s1Link);
}

void GameManager::GameAds2() {
    callInstance(engine(), &SoundController::playBackSound);
    openLink(promotedApp2Url);
}

void GameManager::ShowMyAchievment() {
    services::GameServices& client = context(engine()).services();
    if (client.authenticated())
        client.showAchievementsUI();
    else {
        showNotice("Signing in to show your achievements");
        signIn();
    }
}

}  // namespace game
