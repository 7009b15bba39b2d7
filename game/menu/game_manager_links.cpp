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
    rang = engine::random::range(1, 6);
    engine::log("rang" + std::to_string(rang));
    const ObjectRef backgrounds[] = {BgImg1, BgImg2, BgImg3, BgImg4, BgImg5};
    for (int i = 0; i < 5; ++i) panels::setActive(backgrounds[i], i + 1 == rang);
}

void GameManager::openLink(const std::string& url) {
    engine().device().openUrl(url);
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
    // The downloaded promotion link and its click report come with the promotion cache; until it is there
    // the first fixed promoted app opens.
    openLink(promotedApp1Url);
}

void GameManager::GameAds2() {
    callInstance(engine(), &SoundController::playBackSound);
    openLink(promotedApp2Url);
}

void GameManager::ShowMyAchievment() {
    services::GameServices& client = context(engine()).services();
    if (client.authenticated())
        client.showAchievementsUI();
    else
        signIn();
}

}  // namespace game
