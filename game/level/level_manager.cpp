#include "game/level/level_manager.h"

#include "game/ads/ad_mob_manager.h"
#include "game/ads/chart_ads.h"
#include "game/ads/facebook_ad_manager_int.h"
#include "game/ads/facebookad_managervideo.h"
#include "game/data/preference_keys.h"
#include "game/data/sound_controller.h"
#include "game/level/achievement_reports.h"
#include "game/level/level_context.h"
#include "game/level/reverse_gear_sr.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/store/preference_store.h"

namespace game {

engine::Ref<LevelManager> LevelManager::StaticInstance;
int LevelManager::counter = 0;
int LevelManager::counter1 = 0;
bool LevelManager::isFromLevelComptNext = false;
bool LevelManager::isFromLevelComptRetry = false;
bool LevelManager::isFromLevelComptHome = false;

void LevelManager::describe(engine::ClassBuilder<LevelManager>& c) {
    c.field("PlayerPos", &LevelManager::PlayerPos)
        .field("EndPos", &LevelManager::EndPos)
        .field("AllLevels", &LevelManager::AllLevels)
        .field("AllCars", &LevelManager::AllCars)
        .field("playerCar", &LevelManager::playerCar)
        .field("levcomptObj", &LevelManager::levcomptObj)
        .field("pauseMenuObj", &LevelManager::pauseMenuObj)
        .field("levFailedObj", &LevelManager::levFailedObj)
        .field("isPauseMenu", &LevelManager::isPauseMenu)
        .field("isLevelComplete", &LevelManager::isLevelComplete)
        .field("isLevelFailed", &LevelManager::isLevelFailed)
        .field("PlayerSrObj", &LevelManager::PlayerSrObj)
        .field("soundMenuObj", &LevelManager::soundMenuObj)
        .field("pauseAnim", &LevelManager::pauseAnim)
        .field("soundAnim", &LevelManager::soundAnim)
        .field("LevelNoText", &LevelManager::LevelNoText)
        .field("track1", &LevelManager::track1)
        .field("track2", &LevelManager::track2)
        .field("obstacles", &LevelManager::obstacles)
        .field("Controller", &LevelManager::Controller)
        .field("DistanceTxt", &LevelManager::DistanceTxt)
        .field("GearTxt", &LevelManager::GearTxt)
        .field("isReadytoGo", &LevelManager::isReadytoGo)
        .field("isSeatBeltON", &LevelManager::isSeatBeltON)
        .field("SeatBeltAnim", &LevelManager::SeatBeltAnim)
        .field("startEngineAnim", &LevelManager::startEngineAnim)
        .field("startEnBtnImg", &LevelManager::startEnBtnImg)
        .field("startEnBtnSprite", &LevelManager::startEnBtnSprite)
        .field("FreemodeStand", &LevelManager::FreemodeStand)
        .field("loadingObj", &LevelManager::loadingObj)
        .field("healthObj", &LevelManager::healthObj)
        .field("help1", &LevelManager::help1)
        .field("help2", &LevelManager::help2)
        .field("startTime", &LevelManager::startTime)
        .field("finishedObj", &LevelManager::finishedObj)
        .field("energytext", &LevelManager::energytext)
        .field("levelMusic", &LevelManager::levelMusic)
        .staticField("StaticInstance", &StaticInstance)
        .staticField("counter", &counter)
        .staticField("counter1", &counter1)
        .staticField("isFromLevelComptNext", &isFromLevelComptNext)
        .staticField("isFromLevelComptRetry", &isFromLevelComptRetry)
        .staticField("isFromLevelComptHome", &isFromLevelComptHome)
        .op("OptionMenu", &LevelManager::OptionMenu)
        .op("ResumeMenu", &LevelManager::ResumeMenu)
        .op("PauseMenu1", &LevelManager::PauseMenu1)
        .op("NextLev", &LevelManager::NextLev)
        .op("RetryLev", &LevelManager::RetryLev)
        .op("PauseRetryLev", &LevelManager::PauseRetryLev)
        .op("BacktoHome", &LevelManager::BacktoHome)
        .op("PauseTotoHome", &LevelManager::PauseTotoHome)
        .op("gameSoundToOFF", &LevelManager::gameSoundToOFF)
        .op("gameSoundToON", &LevelManager::gameSoundToON)
        .op("vehicleSoundToOFF", &LevelManager::vehicleSoundToOFF)
        .op("vehicleSoundToON", &LevelManager::vehicleSoundToON)
        .op("ControllMenu", &LevelManager::ControllMenu)
        .op("startEngineButton", &LevelManager::startEngineButton)
        .op("SeatBeltButton", &LevelManager::SeatBeltButton)
        .op("ShowDisGear", &LevelManager::ShowDisGear)
        .op("ControllAnimMenu", &LevelManager::ControllAnimMenu);
}
PARKING_REGISTER_CLASS(LevelManager);

namespace {
using engine::GameObject;
using ObjectRef = engine::Ref<GameObject>;

store::PreferenceStore& prefs() {
    return store::prefs();
}
engine::Engine& engineNow() {
    return engine::Engine::current();
}

void setActive(const ObjectRef& object, bool on) {
    if (GameObject* o = object.get()) o->setActive(on);
}

bool isActive(const ObjectRef& object) {
    GameObject* o = object.get();
    return o && o->activeInHierarchy();
}

void setTimeScale(float scale) {
    engineNow().clock().timeScale = scale;
}

void showInterstitial() {
    FacebookAdManagerInt::call(&FacebookAdManagerInt::ShowInterstitial);
}

void clickSound() {
    SoundController::play(&SoundController::PlayButtonClickSound);
}

void backSound() {
    SoundController::play(&SoundController::playBackSound);
}

bool playsLevels(int mode) {
    return mode == NormalMode || mode == TimeMode;
}

// First scene of the pair the current scene belongs to, or 0 outside the level scenes.
int pairStart(int scene) {
    return scene >= 1 && scene <= 6 ? scene - (scene + 1) % 2 : 0;
}

vehicle::VehicleController* controllerOf(GameObject* car) {
    return car ? car->getComponentInChildren<vehicle::VehicleController>(true) : nullptr;
}
}  // namespace

void LevelManager::awake() {
    if (!StaticInstance) StaticInstance = this;
    const int mode = level::mode();
    const int level = level::levelIndex();
    chooseTrack(level);
    if (mode == FreeMode) setActive(healthObj, false);
    for (const ObjectRef& object : AllLevels) setActive(object, false);
    for (size_t i = 0; i < AllLevels.size(); ++i)
        if (GameObject* end = level::entry(EndPos, static_cast<int>(i), "EndPos")) end->setActive(false);
    if (playsLevels(mode)) activateLevel(level);
    setHelp(prefs().getInt(keys::LevelID) <= 2 && prefs().getInt(keys::LevelIDTIME) <= 2, false);
    if (GameObject* car = level::entry(AllCars, prefs().getInt(keys::CarID), "AllCars")) car->setActive(true);
    ReverseGearSR::isReverseGear = false;
    engine::Audio& audio = engineNow().audio();
    audio.setVolume(prefs().getFloat(keys::SoundVol));
    audio.setPaused(false);
    audio.setPaused(true);
    applyControlScheme(true);
    startTime = static_cast<float>(engineNow().clock().time);
}

void LevelManager::chooseTrack(int level) {
    if (!playsLevels(level::mode())) return;
    const bool second = (level >= 5 && level <= 9) || (level >= 15 && level <= 19) || level >= 25;
    setActive(track1, !second);
    setActive(track2, second);
    setActive(obstacles, second);
}

void LevelManager::activateLevel(int level) {
    if (GameObject* levelObject = level::entry(AllLevels, level, "AllLevels")) levelObject->setActive(true);
    if (GameObject* end = level::entry(EndPos, level, "EndPos")) end->setActive(true);
}

void LevelManager::applyControlScheme(bool repairMissing) {
    int scheme = prefs().getInt(keys::controll);
    if (repairMissing && scheme == 0) {
        prefs().setInt(keys::controll, SteeringWheelControl);
        scheme = SteeringWheelControl;
    }
    vehicle::VehicleController* car =
        PlayerSrObj ? PlayerSrObj.get()
                    : controllerOf(level::entry(AllCars, prefs().getInt(keys::CarID), "AllCars"));
    if (!car) return;
    switch (scheme) {
        case SteeringWheelControl:
            car->steeringWheelInput = true;
            car->tiltInput = false;
            break;
        case TouchButtonControl:
            car->steeringWheelInput = false;
            car->tiltInput = false;
            break;
        case TiltControl:
            car->steeringWheelInput = false;
            car->tiltInput = true;
            break;
        default:
            break;
    }
}

void LevelManager::applySoundSettings() {
    if (engine::AudioSource* music = levelMusic.get()) music->mute = prefs().getInt(keys::GMusic) == 1;
    if (vehicle::VehicleController* car = PlayerSrObj.get())
        car->setEngineSoundMuted(prefs().getInt(keys::VSound) == 1);
}

void LevelManager::start() {
    GameObject* car = level::entry(AllCars, prefs().getInt(keys::CarID), "AllCars");
    playerCar = car;
    PlayerSrObj = controllerOf(car);
    applySoundSettings();
    isFromLevelComptHome = false;
    if (isFromLevelComptNext) {
        adMobManager::call(&adMobManager::ShowInterAdNext);
        isFromLevelComptNext = false;
    }
    if (isFromLevelComptRetry) {
        chart_Ads::call(&chart_Ads::ShowAds);
        isFromLevelComptRetry = false;
    }
    const int mode = level::mode();
    const int level = level::levelIndex();
    if (playsLevels(mode)) {
        placeVehicle(level);
        if (GameObject* marker = level::childEntry(finishedObj.get(), level, "finishedObj"))
            marker->setActive(true);
        labelStage(level);
    }
    achievements::reportDistanceAndTime();
}

void LevelManager::placeVehicle(int level) {
    GameObject* spawn = level::entry(PlayerPos, level, "PlayerPos");
    if (GameObject* car = playerCar.get(); car && spawn) {
        car->transform().setPosition(spawn->transform().position());
        car->transform().setEulerAngles(spawn->transform().eulerAngles());
    }
    setActive(FreemodeStand, false);
    if (level::mode() == TimeMode) achievements::reportDaring();
    if (engine::Text* caption = energytext.get())
        caption->text = level::mode() == TimeMode ? "FUEL" : "ENERGY";
}

void LevelManager::labelStage(int level) {
    engine::Text* label = LevelNoText.get();
    if (!label) return;
    const int number = level + 1;
    label->text = (level <= 8 ? "STAGE - 0" : "STAGE - ") + std::to_string(number);
}

void LevelManager::update() {
    syncPanelFlags();
    if (engineNow().input().getKeyUp(engine::Key::Escape)) {
        if (isActive(soundMenuObj))
            OptionMenu();
        else if (isActive(pauseMenuObj))
            ResumeMenu();
        else if (!isActive(levcomptObj) && !isActive(levFailedObj))
            PauseMenu1();
    }
    ShowDisGear();
    if (prefs().getInt(keys::ads) > 1) prefs().setInt(keys::ads, 0);
    if (isActive(levcomptObj) || isActive(levFailedObj)) setActive(help2, false);
}

void LevelManager::lateUpdate() {
    syncPanelFlags();
}

void LevelManager::syncPanelFlags() {
    isPauseMenu = isActive(pauseMenuObj);
    isLevelComplete = isActive(levcomptObj);
    isLevelFailed = isActive(levFailedObj);
}

bool LevelManager::panelOpen() const {
    return isActive(pauseMenuObj) || isActive(soundMenuObj) || isActive(levcomptObj) ||
           isActive(levFailedObj);
}

void LevelManager::ShowDisGear() {
    vehicle::VehicleController* car = PlayerSrObj.get();
    if (!car) return;
    if (engine::Text* distance = DistanceTxt.get())
        distance->text = std::to_string(level::wholeMetres(car->distanceTravelled)) + " M";
    if (engine::Text* gear = GearTxt.get()) gear->text = std::to_string(car->currentGear) + " Gear";
}

void LevelManager::setHelp(bool help1On, bool help2On) {
    setActive(help1, help1On);
    setActive(help2, help2On);
}

void LevelManager::startEngineButton() {
    isReadytoGo = true;
    if (vehicle::VehicleController* car = PlayerSrObj.get()) car->controlEnabled = true;
    if (engine::Image* image = startEnBtnImg.get()) image->sprite = startEnBtnSprite;
    if (engine::TweenAnimation* anim = startEngineAnim.get()) {
        anim->kill();
        anim->transform().setLocalScale({1, 1, 1});
    }
    backSound();
    setTimeScale(1.0f);
    engineNow().audio().setPaused(false);
    SoundController::play(&SoundController::PlayStartEngineSound);
    const int mode = level::mode();
    const bool early = (mode == NormalMode && prefs().getInt(keys::LevelID) <= 2) ||
                       (mode == TimeMode && prefs().getInt(keys::LevelIDTIME) <= 2);
    setHelp(false, early);
}

void LevelManager::SeatBeltButton() {
    isSeatBeltON = true;
    if (engine::TweenAnimation* anim = SeatBeltAnim.get()) {
        anim->kill();
        anim->transform().setLocalScale({1, 1, 1});
    }
    backSound();
    setActive(help2, false);
}

void LevelManager::PauseMenu1() {
    showInterstitial();
    setActive(pauseMenuObj, true);
    setActive(Controller, false);
    if (engine::TweenAnimation* anim = pauseAnim.get()) anim->restart();
    if (vehicle::VehicleController* car = PlayerSrObj.get()) car->steeringWheelInput = false;
    clickSound();
    setTimeScale(0.0f);
    engineNow().audio().setPaused(true);
    if (!isReadytoGo || !isSeatBeltON) setHelp(false, false);
    syncPanelFlags();
}

void LevelManager::ResumeMenu() {
    showInterstitial();
    setTimeScale(1.0f);
    setActive(pauseMenuObj, false);
    setActive(Controller, true);
    applyControlScheme(false);
    engineNow().audio().setVolume(prefs().getFloat(keys::SoundVol));
    if (engine::TweenAnimation* anim = pauseAnim.get()) anim->playBackwards();
    engineNow().audio().setPaused(false);
    clickSound();
    if (!isReadytoGo)
        setHelp(true, false);
    else if (!isSeatBeltON)
        setHelp(false, true);
    syncPanelFlags();
}

void LevelManager::OptionMenu() {
    showInterstitial();
    if (GameObject* menu = soundMenuObj.get()) {
        const bool open = menu->activeInHierarchy();
        menu->setActive(!open);
        if (engine::TweenAnimation* anim = soundAnim.get()) open ? anim->playBackwards() : anim->restart();
    }
    clickSound();
}

void LevelManager::gameSoundToOFF() {
    prefs().setInt(keys::GMusic, 1);
    applySoundSettings();
    clickSound();
}

void LevelManager::gameSoundToON() {
    prefs().setInt(keys::GMusic, 0);
    applySoundSettings();
    clickSound();
}

void LevelManager::vehicleSoundToOFF() {
    prefs().setInt(keys::VSound, 1);
    applySoundSettings();
    clickSound();
}

void LevelManager::vehicleSoundToON() {
    prefs().setInt(keys::VSound, 0);
    applySoundSettings();
    clickSound();
}

void LevelManager::ControllMenu() {
    const int scheme = prefs().getInt(keys::controll);
    if (scheme == SteeringWheelControl)
        prefs().setInt(keys::controll, TouchButtonControl);
    else if (scheme == TouchButtonControl)
        prefs().setInt(keys::controll, SteeringWheelControl);
    clickSound();
}

void LevelManager::ControllAnimMenu() {
    vehicle::VehicleController* car = PlayerSrObj.get();
    if (!car) return;
    const int scheme = prefs().getInt(keys::controll);
    if (scheme == SteeringWheelControl) car->steeringWheelInput = true;
    if (scheme == TouchButtonControl) car->steeringWheelInput = false;
}

void LevelManager::addStatistics() {
    const vehicle::VehicleController* car = PlayerSrObj.get();
    const int metres = car ? level::wholeMetres(car->distanceTravelled) : 0;
    prefs().setInt(keys::TravelledDistance, prefs().getInt(keys::TravelledDistance) + metres);
    const float played = static_cast<float>(engineNow().clock().time) - startTime;
    prefs().setFloat(keys::TimeSpend, prefs().getFloat(keys::TimeSpend) + played);
}

void LevelManager::chooseScene(bool retry) {
    const int first = pairStart(engineNow().activeScene());
    if (first == 0) {
        engine::log("Scene " + std::to_string(engineNow().activeScene()) + " is not a level scene; staying");
        return;
    }
    if (!retry) {
        engineNow().loadSceneAsync(first);
        return;
    }
    const int chosen = first + engine::random::range(0, 2);
    engine::log("Scene : " + std::to_string(chosen));
    engineNow().loadSceneAsync(chosen);
}

void LevelManager::NextLev() {
    showInterstitial();
    const int mode = level::mode();
    if (playsLevels(mode)) {
        const std::string_view key = mode == TimeMode ? keys::LevelIDTIME : keys::LevelID;
        const int index = prefs().getInt(key);
        prefs().setInt(key, index < level::kLevelCount - 1 ? index + 1 : 0);
    }
    addStatistics();
    setTimeScale(1.0f);
    if (isActive(levcomptObj)) isFromLevelComptNext = true;
    setActive(levcomptObj, false);
    setActive(loadingObj, true);
    backSound();
    chooseScene(false);
}

void LevelManager::RetryLev() {
    FacebookadManagervideo::call(&FacebookadManagervideo::ShowRewardedVideo);
    setTimeScale(1.0f);
    if (isActive(levcomptObj)) {
        isFromLevelComptRetry = true;
    } else if (++counter >= 2) {
        prefs().setInt(keys::ads, 2);
        chart_Ads::call(&chart_Ads::ShowAds);
        counter = 0;
    }
    setActive(levcomptObj, false);
    setActive(loadingObj, true);
    backSound();
    addStatistics();
    engineNow().audio().setPaused(false);
    chooseScene(true);
}

void LevelManager::PauseRetryLev() {
    showInterstitial();
    setTimeScale(1.0f);
    setActive(levcomptObj, false);
    if (++counter1 >= 2) {
        prefs().setInt(keys::ads, 2);
        chart_Ads::call(&chart_Ads::ShowAds);
        counter1 = 0;
    }
    setActive(loadingObj, true);
    backSound();
    addStatistics();
    engineNow().audio().setPaused(false);
    chooseScene(true);
}

void LevelManager::leaveToMenu(bool pauseExit) {
    showInterstitial();
    setTimeScale(1.0f);
    if (pauseExit)
        chart_Ads::call(&chart_Ads::ShowAds);
    else
        isFromLevelComptHome = true;
    backSound();
    setActive(loadingObj, true);
    if (isActive(levcomptObj)) addStatistics();
    if (isActive(levFailedObj)) addStatistics();
    engineNow().loadScene(0);
}

void LevelManager::BacktoHome() {
    leaveToMenu(false);
}

void LevelManager::PauseTotoHome() {
    leaveToMenu(true);
}

}  // namespace game
