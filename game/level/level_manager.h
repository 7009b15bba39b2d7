#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/run_context.h"
#include "platform/engine/audio.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/tween_animation.h"
#include "platform/engine/ui.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game {

/// The controller of a level scene: sets the level up from the stored choices, holds it until the engine is
/// started, answers pause, settings and the back key, and leaves through next, retry or home.
class LevelManager : public engine::Component {
public:
    static constexpr std::string_view typeName = "LevelManager";
    static void describe(engine::ClassBuilder<LevelManager>& c);

    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;
    using AnimRef = engine::Ref<engine::TweenAnimation>;

    /// Spawn point per level index (position and orientation).
    std::vector<ObjectRef> PlayerPos;
    /// End position per level index; only the current level's one is active.
    std::vector<ObjectRef> EndPos;
    /// The level object per level index.
    std::vector<ObjectRef> AllLevels;
    /// One vehicle per vehicle index, all inactive in the scene.
    std::vector<ObjectRef> AllCars;
    /// The active vehicle, set at start.
    ObjectRef playerCar;
    ObjectRef levcomptObj;
    ObjectRef pauseMenuObj;
    ObjectRef levFailedObj;
    /// Follow their panels: set while the pause, level-complete or level-failed panel shows.
    bool isPauseMenu = false;
    bool isLevelComplete = false;
    bool isLevelFailed = false;
    /// The driving component of the active vehicle, set at start.
    engine::Ref<vehicle::VehicleController> PlayerSrObj;
    ObjectRef soundMenuObj;
    AnimRef pauseAnim;
    AnimRef soundAnim;
    TextRef LevelNoText;
    ObjectRef track1;
    ObjectRef track2;
    ObjectRef obstacles;
    /// The on-screen driving controls.
    ObjectRef Controller;
    TextRef DistanceTxt;
    TextRef GearTxt;
    /// The speedometer.
    TextRef SpeedTxt;
    /// True once the engine has been started.
    bool isReadytoGo = false;
    bool isSeatBeltON = false;
    AnimRef SeatBeltAnim;
    /// The seat-belt button's picture, which shows the belt fastened once it is.
    engine::Ref<engine::Image> seatBeltImg;
    AnimRef startEngineAnim;
    engine::Ref<engine::Image> startEnBtnImg;
    /// The picture the engine-start button shows once the engine runs.
    engine::SpriteName startEnBtnSprite = engine::SpriteName::None;
    ObjectRef FreemodeStand;
    ObjectRef loadingObj;
    ObjectRef healthObj;
    ObjectRef help1;
    ObjectRef help2;
    /// Metres driven after which the seat-belt hint goes away unanswered.
    static constexpr float kHintDistance = 8.0f;
    /// Game time at which the level scene was created.
    float startTime = 0.0f;
    /// Parent of the finish markers, child i for level index i.
    ObjectRef finishedObj;
    TextRef energytext;
    /// The level's music; silenced while "GMusic" is 1.
    engine::Ref<engine::AudioSource> levelMusic;

    /// The controller of the current level scene.
    static engine::Ref<LevelManager>& StaticInstance(engine::Engine& e) {
        return context(e).instance<LevelManager>();
    }
    /// The session's messages to the next scene (SessionFlags), by the names scripts know.
    static int& counter(engine::Engine& e) { return context(e).flags.counter; }
    static int& counter1(engine::Engine& e) { return context(e).flags.counter1; }
    static bool& isFromLevelComptNext(engine::Engine& e) { return context(e).flags.isFromLevelComptNext; }
    static bool& isFromLevelComptRetry(engine::Engine& e) { return context(e).flags.isFromLevelComptRetry; }
    static bool& isFromLevelComptHome(engine::Engine& e) { return context(e).flags.isFromLevelComptHome; }

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

    void OptionMenu();
    void ResumeMenu();
    void PauseMenu1();
    void NextLev();
    void RetryLev();
    void PauseRetryLev();
    void BacktoHome();
    void PauseTotoHome();
    void gameSoundToOFF();
    void gameSoundToON();
    void vehicleSoundToOFF();
    void vehicleSoundToON();
    void ControllMenu();
    void startEngineButton();
    void SeatBeltButton();
    /// Shows distance and gear of the vehicle.
    void ShowDisGear();
    /// Applies the steering-wheel part of the control scheme once the intro camera has finished.
    void ControllAnimMenu();

    /// Any of the pause, settings, level-complete or level-failed panels shows.
    bool panelOpen() const;

private:
    Preferences prefs() const { return context(engine()).prefs(); }
    SessionFlags& flags() const { return context(engine()).flags; }
    void chooseTrack(int level);
    void activateLevel(int level);
    void applyControlScheme(bool repairMissing);
    void applySoundSettings();
    void placeVehicle(int level);
    void labelStage(int level);
    void syncPanelFlags();
    void addStatistics();
    void chooseScene(bool retry);
    void setHelp(bool help1On, bool help2On);
    void leaveToMenu(bool pauseExit);
    void switchSound(const Pref<bool>& off, bool value);
    /// Every second retry of its kind also asks for the Chartboost placement.
    void chartboostEverySecond(int& retries);
};

}  // namespace game
