/*
 * Runs a level scene from loading to leaving. Waking selects the track, level objects and car;
 * starting caches the car's controller, places the car and shows the ads due from the previous
 * scene. From then on, updates refresh the dashboard and panel flags, while button handlers start
 * the engine, pause, change settings or leave. Pausing and resuming must stay paired, since they
 * change time, audio and controls together. Session flags carry facts across scene loads, and the
 * preferences hold mode, level, car and settings.
 */
#include "game/level/level_manager.h"

#include "game/ads/ad_mob_manager.h"
#include "game/ads/chart_ads.h"
#include "game/ads/interstitial_chain.h"
#include "game/ads/rewarded_chain.h"
#include "game/data/control_scheme.h"
#include "game/data/preference_keys.h"
#include "game/data/sound_controller.h"
#include "game/level/achievement_reports.h"
#include "game/level/camera_lerp_sr.h"
#include "game/level/level_context.h"
#include "game/level/reverse_gear_sr.h"
#include "game/rules/dashboard.h"
#include "game/rules/level_rules.h"
#include "game/rules/saturation.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace game {

// Each string is the name under which the member is registered, so changing one breaks whatever
// looks the member up by that name.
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
        .field("SpeedTxt", &LevelManager::SpeedTxt)
        .field("isReadytoGo", &LevelManager::isReadytoGo)
        .field("isSeatBeltON", &LevelManager::isSeatBeltON)
        .field("SeatBeltAnim", &LevelManager::SeatBeltAnim)
        .field("seatBeltImg", &LevelManager::seatBeltImg)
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
        .staticField("StaticInstance", &LevelManager::StaticInstance)
        .staticField("counter", &LevelManager::counter)
        .staticField("counter1", &LevelManager::counter1)
        .staticField("isFromLevelComptNext", &LevelManager::isFromLevelComptNext)
        .staticField("isFromLevelComptRetry", &LevelManager::isFromLevelComptRetry)
        .staticField("isFromLevelComptHome", &LevelManager::isFromLevelComptHome)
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

void setActive(const ObjectRef& object, bool on) {
    if (GameObject* o = object.get()) o->setActive(on);
}

// A missing object counts as closed, so a scene without one of the panels behaves as if it never
// opened.
bool isActive(const ObjectRef& object) {
    GameObject* o = object.get();
    return o && o->activeInHierarchy();
}

void setTimeScale(engine::Engine& engine, float scale) {
    engine.clock().timeScale = scale;
}

void showInterstitial(engine::Engine& engine) {
    callInstance(engine, &FacebookAdManagerInt::ShowInterstitial);
}

void clickSound(engine::Engine& engine) {
    callInstance(engine, &SoundController::PlayButtonClickSound);
}

void backSound(engine::Engine& engine) {
    callInstance(engine, &SoundController::playBackSound);
}

// Free mode falls outside this test and so gets no track choice, spawn placement, finish marker or
// stage label.
bool playsLevels(int mode) {
    return mode == NormalMode || mode == TimeMode;
}

vehicle::VehicleController* controllerOf(GameObject* car) {
    return car ? car->getComponentInChildren<vehicle::VehicleController>(true) : nullptr;
}
}  // namespace

void LevelManager::awake() {
    engine::Ref<LevelManager>& instance = StaticInstance(engine());
    // The first manager to wake keeps the slot; a later one does not replace it while it is still
    // set.
    if (!instance) instance = this;
    const Preferences prefs = this->prefs();
    const int mode = level::mode(prefs);
    const int level = level::levelIndex(prefs);
    chooseTrack(level);
    if (mode == FreeMode) setActive(healthObj, false);
    // Everything is switched off first, so that only the current level's objects remain on
    // whatever state the scene was saved in.
    for (const ObjectRef& object : AllLevels) setActive(object, false);
    for (size_t i = 0; i < AllLevels.size(); ++i)
        if (GameObject* end = level::entry(EndPos, static_cast<int>(i), "EndPos")) end->setActive(false);
    if (playsLevels(mode)) activateLevel(level);
    // Indexes start at 0, so 2 means the third level. Both modes must still be that early: 2 and 3
    // already hide the hint.
    setHelp(prefs.get(keys::LevelID) <= 2 && prefs.get(keys::LevelIDTIME) <= 2, false);
    if (GameObject* car = level::entry(AllCars, prefs.get(keys::CarID), "AllCars")) car->setActive(true);
    flags().isReverseGear = false;
    engine::Audio& audio = engine().audio();
    audio.setVolume(prefs.get(keys::SoundVol));
    audio.setPaused(false);
    // Audio is left paused here; starting the engine releases it.
    audio.setPaused(true);
    applyControlScheme(true);
    // Baseline for the play time that addStatistics adds to the total.
    startTime = static_cast<float>(engine().clock().time);
}

void LevelManager::chooseTrack(int level) {
    if (!playsLevels(level::mode(prefs()))) return;
    const bool second = rules::trackFor(level) == rules::Track::Second;
    setActive(track1, !second);
    setActive(track2, second);
    // The obstacles belong to the second track and follow its visibility.
    setActive(obstacles, second);
}

void LevelManager::activateLevel(int level) {
    if (GameObject* levelObject = level::entry(AllLevels, level, "AllLevels")) levelObject->setActive(true);
    if (GameObject* end = level::entry(EndPos, level, "EndPos")) end->setActive(true);
}

void LevelManager::applyControlScheme(bool repairMissing) {
    const Preferences prefs = this->prefs();
    ControlScheme scheme = prefs.get(keys::controll);
    // The type's default value is treated as no choice made yet. Only the call from awake repairs
    // it, by storing the steering wheel as the scheme.
    if (repairMissing && scheme == ControlScheme{}) {
        scheme = SteeringWheelControl;
        prefs.set(keys::controll, scheme);
    }
    // awake calls this before start has filled PlayerSrObj, so the controller may have to be found
    // through the selected car.
    vehicle::VehicleController* car =
        PlayerSrObj ? PlayerSrObj.get()
                    : controllerOf(level::entry(AllCars, prefs.get(keys::CarID), "AllCars"));
    if (!car) return;
    // Unlike the vehicle's own start step, the level also switches tilt off for the wheel.
    if (const std::optional<vehicle::SteeringInput> input = steeringInputOf(scheme)) {
        // Both switches are written together, so choosing one input also clears the other. A
        // scheme without a steering input leaves the car untouched.
        car->steeringWheelInput = *input == vehicle::SteeringInput::Wheel;
        car->tiltInput = *input == vehicle::SteeringInput::Tilt;
    }
}

void LevelManager::applySoundSettings() {
    // The stored settings mean muted when true, so they are passed on without being inverted.
    if (engine::AudioSource* music = levelMusic.get()) music->mute = prefs().get(keys::GMusic);
    if (vehicle::VehicleController* car = PlayerSrObj.get())
        car->setEngineSoundMuted(prefs().get(keys::VSound));
}

void LevelManager::start() {
    const Preferences prefs = this->prefs();
    GameObject* car = level::entry(AllCars, prefs.get(keys::CarID), "AllCars");
    // The car and its controller are cached before the sound settings and placeVehicle, which both
    // depend on them.
    playerCar = car;
    PlayerSrObj = controllerOf(car);
    applySoundSettings();
    SessionFlags& session = flags();
    session.isFromLevelComptHome = false;
    // NextLev sets this flag in the scene being left. Clearing it after use keeps the
    // advertisement to one per change of level.
    if (session.isFromLevelComptNext) {
        callInstance(engine(), &adMobManager::ShowInterAdNext);
        session.isFromLevelComptNext = false;
    }
    if (session.isFromLevelComptRetry) {
        callInstance(engine(), &chart_Ads::ShowAds);
        session.isFromLevelComptRetry = false;
    }
    const int mode = level::mode(prefs);
    const int level = level::levelIndex(prefs);
    if (playsLevels(mode)) {
        placeVehicle(level);
        // Finish markers are children of one object and are picked by the same level index.
        if (GameObject* marker = level::childEntry(finishedObj.get(), level, "finishedObj"))
            marker->setActive(true);
        labelStage(level);
    }
    achievements::reportDistanceAndTime(context(engine()));
}

void LevelManager::placeVehicle(int level) {
    GameObject* spawn = level::entry(PlayerPos, level, "PlayerPos");
    // Without a spawn entry the car stays where the scene put it.
    if (GameObject* car = playerCar.get(); car && spawn) {
        car->transform().setPosition(spawn->transform().position());
        car->transform().setEulerAngles(spawn->transform().eulerAngles());
    }
    setActive(FreemodeStand, false);
    const bool timeMode = level::mode(prefs()) == TimeMode;
    if (timeMode) achievements::reportDaring(context(engine()));
    if (engine::Text* caption = energytext.get()) caption->text = timeMode ? "FUEL" : "ENERGY";
}

void LevelManager::labelStage(int level) {
    engine::Text* label = LevelNoText.get();
    if (!label) return;
    const int number = rules::saturatingAdd(level, 1);
    // The index is one below the shown number, so the padding stops at index 8: 8 gives STAGE - 09
    // and 9 gives STAGE - 10. The saturating add avoids overflow on an extreme stored index.
    label->text = (level <= 8 ? "STAGE - 0" : "STAGE - ") + std::to_string(number);
}

void LevelManager::update() {
    syncPanelFlags();
    // Escape closes the topmost menu first: the sound menu, then the pause menu. With neither open
    // it pauses, unless a result panel is showing.
    if (engine().input().getKeyUp(engine::Key::Escape)) {
        if (isActive(soundMenuObj))
            OptionMenu();
        else if (isActive(pauseMenuObj))
            ResumeMenu();
        else if (!isActive(levcomptObj) && !isActive(levFailedObj))
            PauseMenu1();
    }
    ShowDisGear();
    // Clears the 2 that chartboostEverySecond stores, on the next update of a level.
    if (prefs().get(keys::ads) > 1) prefs().set(keys::ads, 0);
    if (isActive(levcomptObj) || isActive(levFailedObj)) setActive(help2, false);
    // The belt is optional: once the player drives off without it, its hint has had its say.
    if (const vehicle::VehicleController* car = PlayerSrObj.get())
        if (car->distanceTravelled > kHintDistance) setActive(help2, false);
}

void LevelManager::lateUpdate() {
    // Repeats the refresh late in the frame, so panels opened or closed during the updates are
    // already reflected.
    syncPanelFlags();
}

void LevelManager::syncPanelFlags() {
    isPauseMenu = isActive(pauseMenuObj);
    isLevelComplete = isActive(levcomptObj);
    isLevelFailed = isActive(levFailedObj);
}

// Also counts the sound menu, which has no flag of its own, and reads the panels directly, not
// through the flags of the last refresh.
bool LevelManager::panelOpen() const {
    return isActive(pauseMenuObj) || isActive(soundMenuObj) || isActive(levcomptObj) ||
           isActive(levFailedObj);
}

void LevelManager::ShowDisGear() {
    vehicle::VehicleController* car = PlayerSrObj.get();
    if (!car) return;
    if (engine::Text* distance = DistanceTxt.get())
        distance->text = std::to_string(level::wholeMetres(car->distanceTravelled)) + " M";
    if (engine::Text* gear = GearTxt.get()) gear->text = rules::gearLabel(car->currentGear);
    if (engine::Text* speed = SpeedTxt.get()) speed->text = rules::speedLabel(car->speed);
}

void LevelManager::setHelp(bool help1On, bool help2On) {
    setActive(help1, help1On);
    setActive(help2, help2On);
}

void LevelManager::startEngineButton() {
    // Nobody drives with the camera still flying over the level.
    if (auto* intro = engine().findObjectOfType<CameraLerpSR>()) intro->skip();
    // EnergyBarSR ignores knocks until this is set.
    isReadytoGo = true;
    if (vehicle::VehicleController* car = PlayerSrObj.get()) car->controlEnabled = true;
    if (engine::Image* image = startEnBtnImg.get()) image->sprite = startEnBtnSprite;
    if (engine::TweenAnimation* anim = startEngineAnim.get()) {
        // The animation is stopped before the scale is reset; still running, it could overwrite
        // the normal size.
        anim->kill();
        anim->transform().setLocalScale({1, 1, 1});
    }
    backSound(engine());
    setTimeScale(engine(), 1.0f);
    engine().audio().setPaused(false);
    callInstance(engine(), &SoundController::PlayStartEngineSound);
    const Preferences prefs = this->prefs();
    const int mode = level::mode(prefs);
    // Only the current mode's level counts here, so a new time mode player still gets the seat
    // belt hint after many normal levels.
    const bool early = (mode == NormalMode && prefs.get(keys::LevelID) <= 2) ||
                       (mode == TimeMode && prefs.get(keys::LevelIDTIME) <= 2);
    setHelp(false, early);
}

void LevelManager::SeatBeltButton() {
    isSeatBeltON = true;
    if (engine::Image* image = seatBeltImg.get()) image->sprite = engine::SpriteName::SeatBeltFastened;
    if (engine::TweenAnimation* anim = SeatBeltAnim.get()) {
        anim->kill();
        anim->transform().setLocalScale({1, 1, 1});
    }
    backSound(engine());
    // Once the belt is on, its hint has no further use.
    setActive(help2, false);
}

void LevelManager::PauseMenu1() {
    showInterstitial(engine());
    setActive(pauseMenuObj, true);
    setActive(Controller, false);
    if (engine::TweenAnimation* anim = pauseAnim.get()) anim->restart();
    // Takes the wheel away while paused; ResumeMenu restores it through applyControlScheme.
    if (vehicle::VehicleController* car = PlayerSrObj.get()) car->steeringWheelInput = false;
    clickSound(engine());
    setTimeScale(engine(), 0.0f);
    engine().audio().setPaused(true);
    // Hints can still be showing only while the engine start or the belt is outstanding.
    if (!isReadytoGo || !isSeatBeltON) setHelp(false, false);
    // Refreshed at once, so code that checks the flags later in this frame already sees the pause.
    syncPanelFlags();
}

void LevelManager::ResumeMenu() {
    showInterstitial(engine());
    setTimeScale(engine(), 1.0f);
    setActive(pauseMenuObj, false);
    setActive(Controller, true);
    // Reads the scheme again, so a change made in the pause panel takes effect now. Nothing is
    // repaired here.
    applyControlScheme(false);
    engine().audio().setVolume(prefs().get(keys::SoundVol));
    if (engine::TweenAnimation* anim = pauseAnim.get()) anim->playBackwards();
    engine().audio().setPaused(false);
    clickSound(engine());
    // The first outstanding step decides the hint: the engine start comes before the seat belt,
    // and with both done no hint returns.
    if (!isReadytoGo)
        setHelp(true, false);
    else if (!isSeatBeltON)
        setHelp(false, true);
    syncPanelFlags();
}

void LevelManager::OptionMenu() {
    showInterstitial(engine());
    if (GameObject* menu = soundMenuObj.get()) {
        // The state is read before it is flipped, because the animation must run backwards for a
        // menu that was open and restart for one that was closed.
        const bool open = menu->activeInHierarchy();
        menu->setActive(!open);
        if (engine::TweenAnimation* anim = soundAnim.get()) open ? anim->playBackwards() : anim->restart();
    }
    clickSound(engine());
}

void LevelManager::switchSound(const Pref<bool>& off, bool value) {
    // The setting must be stored before applySoundSettings runs, since that reads it back from the
    // preferences.
    prefs().set(off, value);
    applySoundSettings();
    clickSound(engine());
}

void LevelManager::gameSoundToOFF() {
    switchSound(keys::GMusic, true);
}

void LevelManager::gameSoundToON() {
    switchSound(keys::GMusic, false);
}

void LevelManager::vehicleSoundToOFF() {
    switchSound(keys::VSound, true);
}

void LevelManager::vehicleSoundToON() {
    switchSound(keys::VSound, false);
}

void LevelManager::ControllMenu() {
    const Preferences prefs = this->prefs();
    const ControlScheme scheme = prefs.get(keys::controll);
    // Swaps the wheel and the touch buttons; any other stored scheme stays as it is.
    if (scheme == SteeringWheelControl)
        prefs.set(keys::controll, TouchButtonControl);
    else if (scheme == TouchButtonControl)
        prefs.set(keys::controll, SteeringWheelControl);
    // Chosen while driving, the new controls show at once; the pause panel gives them back on resume.
    if (!isActive(pauseMenuObj)) applyControlScheme(false);
    clickSound(engine());
}

// Called when the opening camera flight ends. Unlike applyControlScheme, it leaves the car's tilt
// setting alone.
void LevelManager::ControllAnimMenu() {
    vehicle::VehicleController* car = PlayerSrObj.get();
    if (!car) return;
    // The wheel shows for its scheme and hides for the buttons; tilt leaves it as it is.
    const std::optional<vehicle::SteeringInput> input = steeringInputOf(prefs().get(keys::controll));
    if (input && *input != vehicle::SteeringInput::Tilt)
        car->steeringWheelInput = *input == vehicle::SteeringInput::Wheel;
}

// Adds this run's whole metres and elapsed time to the stored totals. Without a car the distance
// adds 0 but the time still counts, so each way of leaving should reach this once per run.
void LevelManager::addStatistics() {
    const vehicle::VehicleController* car = PlayerSrObj.get();
    const Preferences prefs = this->prefs();
    prefs.add(keys::TravelledDistance, car ? level::wholeMetres(car->distanceTravelled) : 0);
    prefs.add(keys::TimeSpend, static_cast<float>(engine().clock().time) - startTime);
}

void LevelManager::chooseScene(bool retry) {
    // A result of 0 means the active scene belongs to no level pair, and nothing is loaded.
    const int first = rules::pairStart(engine().activeScene());
    if (first == 0) {
        engine::log("Scene " + std::to_string(engine().activeScene()) + " is not a level scene; staying");
        return;
    }
    if (!retry) {
        engine().loadSceneAsync(first);
        return;
    }
    // A retry adds a random offset to the first scene of the pair: with a first scene of 3 and an
    // offset of 1, scene 4 is loaded.
    const int chosen = first + engine::random::range(0, 2);
    engine::log("Scene : " + std::to_string(chosen));
    engine().loadSceneAsync(chosen);
}

void LevelManager::NextLev() {
    showInterstitial(engine());
    const Preferences prefs = this->prefs();
    const int mode = level::mode(prefs);
    if (playsLevels(mode)) {
        // Each mode advances its own stored index, so progress in one does not move the other.
        const Pref<int>& key = mode == TimeMode ? keys::LevelIDTIME : keys::LevelID;
        prefs.set(key, rules::nextLevel(prefs.get(key)));
    }
    addStatistics();
    setTimeScale(engine(), 1.0f);
    // The panel must be tested before the next line hides it, or the flag would never be set.
    if (isActive(levcomptObj)) flags().isFromLevelComptNext = true;
    setActive(levcomptObj, false);
    setActive(loadingObj, true);
    backSound(engine());
    chooseScene(false);
}

// Shows the advertisement on every second call. From 0, the first call raises the counter to 1 and
// returns; the second shows it and starts again at 0. The counter is passed by reference because
// retries from the pause menu and from the failed panel are counted separately.
void LevelManager::chartboostEverySecond(int& retries) {
    // Counted without adding past 1: scripts may set the counter to anything.
    if (retries < 1) {
        ++retries;
        return;
    }
    prefs().set(keys::ads, 2);
    callInstance(engine(), &chart_Ads::ShowAds);
    retries = 0;
}

void LevelManager::RetryLev() {
    callInstance(engine(), &FacebookadManagervideo::ShowRewardedVideo);
    setTimeScale(engine(), 1.0f);
    // After a completed level the advertisement waits for the next scene's start; otherwise the
    // retry is counted here. The test has to precede hiding the panel.
    if (isActive(levcomptObj))
        flags().isFromLevelComptRetry = true;
    else
        chartboostEverySecond(flags().counter);
    setActive(levcomptObj, false);
    setActive(loadingObj, true);
    backSound(engine());
    addStatistics();
    engine().audio().setPaused(false);
    chooseScene(true);
}

void LevelManager::PauseRetryLev() {
    showInterstitial(engine());
    setTimeScale(engine(), 1.0f);
    setActive(levcomptObj, false);
    // Uses its own counter, so pause retries do not bring forward the advertisement for failed
    // levels.
    chartboostEverySecond(flags().counter1);
    setActive(loadingObj, true);
    backSound(engine());
    addStatistics();
    engine().audio().setPaused(false);
    chooseScene(true);
}

// Shared exit to the menu. Leaving from pause shows an advertisement at once, while the other exit
// sets a flag that the next level's start clears.
void LevelManager::leaveToMenu(bool pauseExit) {
    showInterstitial(engine());
    setTimeScale(engine(), 1.0f);
    if (pauseExit)
        callInstance(engine(), &chart_Ads::ShowAds);
    else
        flags().isFromLevelComptHome = true;
    backSound(engine());
    setActive(loadingObj, true);
    // Distance and time are saved only when a result panel is open, so quitting in the middle of a
    // run adds nothing to the totals.
    if (isActive(levcomptObj)) addStatistics();
    if (isActive(levFailedObj)) addStatistics();
    // Scene 0 is loaded last, after the statistics are stored and the loading panel is up.
    engine().loadScene(0);
}

void LevelManager::BacktoHome() {
    leaveToMenu(false);
}

void LevelManager::PauseTotoHome() {
    leaveToMenu(true);
}

}  // namespace game
