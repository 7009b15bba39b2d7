/*
 * Builds the level scene that the level tests share and drives it for them. The constructor
 * installs an in-memory store and recording services, then registers the scenes; nothing is built
 * until load() asks for one. build() then creates the manager and its panels, hands over to
 * buildGoal(), which links the goal to those same panels, and runs the test's addToScene hook
 * last. Preferences, timeLimit and addToScene therefore have to be set before load() if they are
 * to count for that scene.
 */
#include "tests/level/level_fixture.h"

#include "game/ads/ad_objects.h"
#include "game/data/first_run.h"
#include "game/data/sound_setup.h"
#include "game/level/reverse_gear_sr.h"
#include "game/level/vehicle_hooks.h"
#include "platform/engine/random.h"
#include "platform/engine/tween_animation.h"
#include "platform/engine/ui.h"

namespace level_test {

namespace {
// Without a parent the object stands at the top of the scene. Panels that must start hidden pass
// false for active.
GameObject* object(const std::string& name, bool active = true, GameObject* parent = nullptr) {
    GameObject* created = GameObject::create(name, parent);
    created->setActive(active);
    return created;
}

engine::Ref<engine::Text> text(const std::string& name, const std::string& content = {}) {
    auto* widget = object(name)->addComponent<engine::Text>();
    widget->text = content;
    return widget;
}

// Swings the scale between 1 and 1.2 from the start on, so a test can see both that a button
// stopped pulsing and that its scale went back to 1.
engine::TweenAnimation* pulse(GameObject* target) {
    auto* anim = target->addComponent<engine::TweenAnimation>();
    anim->from = {1, 1, 1};
    anim->to = {1.2f, 1.2f, 1.2f};
    anim->loop = engine::TweenLoop::PingPong;
    anim->playOnStart = true;
    return anim;
}
}  // namespace

LevelTest::LevelTest() {
    // The store is installed as a plain pointer and prefs_ keeps ownership. This comes before the
    // first-run block, which works on the game's preferences.
    store::install(prefs_.get());
    services::install(engine, &services_);
    game::installVehicleHooks(engine);
    game::runFirstRunBlock(game::context(engine).prefs());
    // A fixed seed makes the engine's random numbers repeat from run to run.
    engine::random::seed(7);
    for (int index = 1; index <= 6; ++index)
        engine.registerScene(index, "Level" + std::to_string(index), [this] { build(); });
    engine.registerScene(0, "Menu", [] { object("MenuStandIn"); });
}

LevelTest::~LevelTest() {
    // Both are detached here because services_ and prefs_ are destroyed right after this body and
    // would leave the installed pointers dangling.
    services::install(engine, nullptr);
    store::install(nullptr);
}

void LevelTest::choose(int mode, int level, int vehicleIndex) {
    setInt(game::keys::Mode, mode);
    // Only TimeMode has a level key of its own here; any other mode, FreeMode included, writes
    // LevelID. The key not chosen keeps its value.
    setInt(mode == game::TimeMode ? game::keys::LevelIDTIME : game::keys::LevelID, level);
    setInt(game::keys::CarID, vehicleIndex);
}

// The reference is good until the next level build, which replaces the LevelScene. After a retry
// or a next level, call scene() again.
LevelScene& LevelTest::load(int buildIndex) {
    engine.loadSceneNow(buildIndex);
    stepFrames(1);
    return scene();
}

void LevelTest::build() {
    // Replaced first, because buildGoal() and the addToScene hook reach the new scene through
    // scene_.
    scene_ = std::make_unique<LevelScene>();
    LevelScene& s = *scene_;
    auto* m = object("LevelManager")->addComponent<LevelManager>();
    s.manager = m;
    GameObject* levels = object("Levels");
    s.finished = object("Finished");
    // The lists are filled in step, so one level index fits them all. Spawns differ by index, for
    // example x 20 and yaw 6 for level 2, which shows whose spawn a vehicle got.
    for (int i = 0; i < game::level::kLevelCount; ++i) {
        m->AllLevels.push_back(object("Level" + std::to_string(i), true, levels));
        m->EndPos.push_back(object("End" + std::to_string(i), true, levels));
        GameObject* spawn = object("Spawn" + std::to_string(i), true, levels);
        spawn->transform().setPosition({10.0f * i, 0.5f, 5.0f});
        spawn->transform().setEulerAngles({0, 3.0f * i, 0});
        m->PlayerPos.push_back(spawn);
        s.spawns.push_back(spawn);
        object("Marker" + std::to_string(i), false, s.finished);
    }
    m->finishedObj = s.finished;
    s.track1 = object("Track1");
    s.track2 = object("Track2");
    s.obstacles = object("Obstacles");
    m->track1 = s.track1;
    m->track2 = s.track2;
    m->obstacles = s.obstacles;
    m->healthObj = object("Health");
    m->FreemodeStand = object("FreemodeStand");
    m->help1 = object("Help1");
    m->help2 = object("Help2");
    m->Controller = object("Controls");
    m->loadingObj = object("Loading", false);
    m->levcomptObj = object("LevelComplete", false);
    m->pauseMenuObj = object("PauseMenu", false);
    m->levFailedObj = object("LevelFailed", false);
    m->soundMenuObj = object("SoundMenu", false);
    m->pauseAnim = m->pauseMenuObj->addComponent<engine::TweenAnimation>();
    m->soundAnim = m->soundMenuObj->addComponent<engine::TweenAnimation>();
    GameObject* beltButton = object("SeatBeltButton");
    m->SeatBeltAnim = pulse(beltButton);
    m->seatBeltImg = beltButton->addComponent<engine::Image>();
    m->seatBeltImg->sprite = engine::SpriteName::SeatBelt;
    GameObject* engineButton = object("EngineButton");
    m->startEngineAnim = pulse(engineButton);
    m->startEnBtnImg = engineButton->addComponent<engine::Image>();
    m->startEnBtnImg->sprite = engine::SpriteName::EngineStart;
    m->startEnBtnSprite = engine::SpriteName::EngineRunning;
    m->LevelNoText = text("StageLabel", "STAGE");
    m->DistanceTxt = text("Distance");
    m->GearTxt = text("Gear");
    m->energytext = text("BarCaption", "BAR");
    s.music = object("Music")->addComponent<engine::AudioSource>();
    m->levelMusic = s.music;
    for (int i = 0; i < 6; ++i) {
        // Cars start switched off. AllCars and the scene's own list share one order, so car(i) is
        // the vehicle that the manager knows by index i.
        GameObject* car = object("Car" + std::to_string(i), false);
        car->setTag("Player");
        car->addComponent<VehicleController>();
        car->addComponent<engine::BoxCollider>();
        m->AllCars.push_back(car);
        s.cars.push_back(car);
    }
    game::createSoundController();
    GameObject* bar = object("EnergyBar");
    auto* barImage = bar->addComponent<engine::Image>();
    barImage->color = engine::colors::white;
    s.energyBar = bar->addComponent<game::EnergyBarSR>();
    s.energyBar->progressBarImg = barImage;
    // Has to follow the panels and controls above, since the goal copies those pointers from the
    // manager.
    buildGoal();
    game::ensureAdObjects(engine);
    // Last, so that a test's hook finds the manager, cars and goal already in place.
    if (addToScene) addToScene();
}

void LevelTest::park(int vehicleIndex) {
    const engine::Transform& bay = scene().goal->transform();
    engine::Transform& car = scene().car(vehicleIndex)->transform();
    car.setPosition(bay.position());
    car.setRotation(bay.rotation());
    LevelManager& m = *scene().manager;
    // The earlier value is put back at the end, so parking before the engine start does not leave
    // the level marked as started.
    const bool ready = m.isReadytoGo;
    m.isReadytoGo = false;
    // A tenth of a second more than the settle time, so frame rounding cannot leave the vehicle
    // just short of it.
    stepSeconds(game::rules::kSettleSeconds + 0.1f);
    m.isReadytoGo = ready;
}

void LevelTest::buildGoal() {
    LevelScene& s = *scene_;
    LevelManager& m = *s.manager;
    GameObject* goalObject = object("Goal");
    goalObject->setTag("Manager");
    // Away from the spawns: the stand-in vehicles are in the bay only when a test parks them there.
    goalObject->transform().setPosition({0, 0, -50});
    auto* bay = goalObject->addComponent<engine::BoxCollider>();
    bay->isTrigger = true;
    bay->size = {3.0f, 2.5f, 5.5f};
    auto* goal = goalObject->addComponent<ParkingDestination>();
    s.goal = goal;
    goal->Controller = m.Controller;
    goal->FailedMenu = m.levFailedObj;
    goal->LevComptMenu = m.levcomptObj;
    goal->finishedObj = s.finished;
    // Read while building, so a test that changes timeLimit after load() does not affect the
    // current goal.
    goal->minutes = timeLimit.x;
    goal->seconds = timeLimit.y;
    goal->CollistionCountText = text("CollisionCount");
    goal->_text = text("Clock", "00:00");
    goal->distTravelTxt = text("ResultDistance");
    goal->damageTxt = text("ResultDamage");
    goal->rewardsTxt = text("ResultReward");
    goal->totalBonusTxt = text("ResultTotal");
    goal->TravellTimeMsg = text("TimeCaption");
    goal->TimeBonusMsg = text("TimeBonusCaption");
    goal->distancetextMsg = text("DistanceCaption");
    goal->damagetextMsg = text("DamageCaption");
    for (size_t i = 0; i < goal->levcp.size(); ++i) goal->levcp[i] = text("Summary" + std::to_string(i));
    for (size_t i = 0; i < goal->stars.size(); ++i)
        goal->stars[i] = object("Stars" + std::to_string(i), i == 3);
    goal->slowDownFillImg = object("TimeGauge")->addComponent<engine::Image>();
}

}  // namespace level_test
