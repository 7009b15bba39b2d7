/*
 * Pays out the rewarded offers. A press stores the offer's number, a video is shown once the
 * screen is free, and its result returns to a routine that reads the stored number and grants
 * coins, a continued level or a skipped one. The number must therefore be stored before the result
 * arrives. If no video is ready, a notice appears instead and is timed in the frame update.
 */
#include "game/level/unity_ads_example.h"

#include <memory>

#include "game/ads/interstitial_chain.h"
#include "game/data/control_scheme.h"
#include "game/data/preference_keys.h"
#include "game/level/level_manager.h"
#include "platform/ads/ad_service.h"
#include "platform/ads/unity_ads.h"
#include "platform/engine/audio.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"

namespace game {

void UnityAdsExample::describe(engine::ClassBuilder<UnityAdsExample>& c) {
    c.op("buttonIndexShow", &UnityAdsExample::buttonIndexShow)
        .op("HandleShowResult", &UnityAdsExample::HandleShowResult)
        .op("FreeCashMenu", &UnityAdsExample::FreeCashMenu)
        .op("ShowRewardedAd", &UnityAdsExample::ShowRewardedAd)
        .field("buttonIndex", &UnityAdsExample::buttonIndex)
        .field("parkDestObj", &UnityAdsExample::parkDestObj)
        .field("noticeTxt", &UnityAdsExample::noticeTxt);
}
PARKING_REGISTER_CLASS(UnityAdsExample);

void UnityAdsExample::start() {
    parkDestObj = engine().findObjectOfType<ParkingDestination>();
}

void UnityAdsExample::buttonIndexShow(int index) {
    callInstance(engine(), &FacebookAdManagerInt::ShowInterstitial);
    buttonIndex = index;
    // The reward is chosen from this stored number, not from `buttonIndex`.
    context(engine()).prefs().set(keys::btnindex, index);
}

void UnityAdsExample::FreeCashMenu() {
    // With NoAds stored as 1 the request ends here, without a video or a notice.
    if (context(engine()).prefs().get(keys::NoAds) != 1) ShowRewardedAd();
}

void UnityAdsExample::update() {
    notice_.update(noticeTxt.get(), engine().clock().unscaledTime);
}

void UnityAdsExample::ShowRewardedAd() {
    if (ads::unity::advertisement(engine()).isReady(kPlacement)) return startRoutine(showWhenScreenIsFree());
    engine::log("No rewarded video is ready to show");
    showNotice(kNoVideo);
}

void UnityAdsExample::showNotice(const std::string& text) {
    notice_.show(noticeTxt.get(), text, engine().clock().unscaledTime, kNoticeSeconds);
}

// The offer's own interstitial may be on the screen still; the video follows once it has gone. The result
// is taken once, whatever the client reports after it.
engine::Routine UnityAdsExample::showWhenScreenIsFree() {
    ads::AdOverlay& overlay = ads::adService(engine()).overlay();
    co_await engine::waitUntil([&overlay] { return !overlay.showing(); });
    engine::Ref<UnityAdsExample> self = this;
    // Copies of the callback share this flag on the heap, so a second report finds it set even
    // after the routine has ended.
    auto answered = std::make_shared<bool>(false);
    ads::unity::advertisement(engine()).show(kPlacement, [self, answered](ads::unity::ShowResult result) {
        if (*answered || !self) return;
        *answered = true;
        self->HandleShowResult(static_cast<int>(result));
    });
}

// Only result 2 pays. Results 0 and 1 are logged, other numbers end silently, and an offer number
// outside 0 to 2 earns nothing.
void UnityAdsExample::HandleShowResult(int result) {
    if (result == 0) return engine::log("The ad failed to be shown.");
    if (result == 1) return engine::log("The ad was skipped before reaching the end.");
    if (result != 2) return;
    Preferences prefs = context(engine()).prefs();
    switch (prefs.get(keys::btnindex)) {
        case 0:
            prefs.add(keys::Tcoins, 200);
            break;
        case 1:
            continueLevel();
            break;
        case 2:
            skipLevel();
            break;
        default:
            break;
    }
}

// Puts the failed level back into play, then adjusts its clock. Each reference is tested first, so
// a screen that lacks one of these objects skips just that step.
void UnityAdsExample::continueLevel() {
    Preferences prefs = context(engine()).prefs();
    if (levelFailedObj) levelFailedObj->setActive(false);
    LevelManager* level = LevelManager::StaticInstance(engine()).get();
    if (vehicle::VehicleController* car = level ? level->PlayerSrObj.get() : nullptr) {
        // Without a steering input for the stored scheme both flags keep their values; otherwise
        // at most one of them ends up true.
        if (auto input = steeringInputOf(prefs.get(keys::controll))) {
            car->steeringWheelInput = *input == vehicle::SteeringInput::Wheel;
            car->tiltInput = *input == vehicle::SteeringInput::Tilt;
        }
    }
    engine().audio().setPaused(false);
    engine().clock().timeScale = 1.0f;
    if (controllObj) controllObj->setActive(true);
    if (progressBarImg) {
        progressBarImg->fillAmount = 0.34f;
        progressBarImg->color = engine::colors::green;
    }
    if (!parkDestObj) return;
    // An early level pays five seconds of the time it has left. When its time is up, taking them from 0:00
    // would stop the clock for good, so it continues as a later level does: ten seconds more, and the time
    // can run out again.
    const bool timeIsUp = parkDestObj->tcounter != 0;
    // For example, index 9 with 40 seconds showing resumes at 35, while index 10 resumes at 50.
    // Index 9 after a time-out at 0 resumes at 10.
    if (prefs.get(keys::LevelIDTIME) <= 9 && !timeIsUp) {
        parkDestObj->seconds -= kEarlyLevelContinueCost;
        return;
    }
    parkDestObj->seconds += kContinueSeconds;
    parkDestObj->tcounter = 0;
}

void UnityAdsExample::skipLevel() {
    Preferences prefs = context(engine()).prefs();
    const GameMode mode = prefs.get(keys::Mode);
    // The count moves only when it is exactly one above the level's index: 4 and 5 raise it to 6,
    // while 2 and 5 leave it at 5, so skipping an earlier level opens nothing more.
    if (mode == NormalMode && prefs.get(keys::LevelID) + 1 == prefs.get(keys::LevelNum))
        prefs.add(keys::LevelNum, 1);
    if (mode == TimeMode && prefs.get(keys::LevelIDTIME) + 1 == prefs.get(keys::LevelNumTM))
        prefs.add(keys::LevelNumTM, 1);
    // Comes after the counts are raised, so the move to the next level starts from the updated
    // values.
    callInstance(engine(), &LevelManager::NextLev);
}

}  // namespace game
