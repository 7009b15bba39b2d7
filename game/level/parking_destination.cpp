#include "game/level/parking_destination.h"

#include <cmath>

#include "game/data/preference_keys.h"
#include "game/data/sound_controller.h"
#include "game/level/achievement_reports.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "platform/engine/log.h"
#include "platform/store/preference_store.h"

namespace game {

void ParkingDestination::describe(engine::ClassBuilder<ParkingDestination>& c) {
    c.field("Controller", &ParkingDestination::Controller)
        .field("CollistionCountText", &ParkingDestination::CollistionCountText)
        .field("FailedMenu", &ParkingDestination::FailedMenu)
        .field("LevComptMenu", &ParkingDestination::LevComptMenu)
        .field("seconds", &ParkingDestination::seconds)
        .field("minutes", &ParkingDestination::minutes)
        .field("levcp", &ParkingDestination::levcp)
        .field("stars", &ParkingDestination::stars)
        .field("totalBonus", &ParkingDestination::totalBonus)
        .field("CollisionCount", &ParkingDestination::CollisionCount)
        .field("bonusCash", &ParkingDestination::bonusCash)
        .field("mycarController", &ParkingDestination::mycarController)
        .field("tcounter", &ParkingDestination::tcounter)
        .field("distTravelTxt", &ParkingDestination::distTravelTxt)
        .field("damageTxt", &ParkingDestination::damageTxt)
        .field("rewardsTxt", &ParkingDestination::rewardsTxt)
        .field("totalBonusTxt", &ParkingDestination::totalBonusTxt)
        .field("min1", &ParkingDestination::min1)
        .field("sec1", &ParkingDestination::sec1)
        .field("TravellTimeMsg", &ParkingDestination::TravellTimeMsg)
        .field("TimeBonusMsg", &ParkingDestination::TimeBonusMsg)
        .field("distancetextMsg", &ParkingDestination::distancetextMsg)
        .field("damagetextMsg", &ParkingDestination::damagetextMsg)
        .field("finishedObj", &ParkingDestination::finishedObj)
        .field("MaxTime", &ParkingDestination::MaxTime)
        .field("ActiveTime", &ParkingDestination::ActiveTime)
        .field("slowDownFillImg", &ParkingDestination::slowDownFillImg)
        .field("_text", &ParkingDestination::_text)
        .op("TimeDown", &ParkingDestination::TimeDown)
        .op("TimeUp", &ParkingDestination::TimeUp)
        .op("showBonus", &ParkingDestination::showBonus)
        .op("StarBonus", &ParkingDestination::StarBonus)
        .op("LevelComptBonus", &ParkingDestination::LevelComptBonus)
        .op("showLevelComptAchievment", &ParkingDestination::showLevelComptAchievment)
        .op("ReadBestTime", &ParkingDestination::ReadBestTime)
        .op("ReadCurrentTIme", &ParkingDestination::ReadCurrentTIme);
}
PARKING_REGISTER_CLASS(ParkingDestination);

namespace {
using engine::GameObject;

store::PreferenceStore& prefs() {
    return store::prefs();
}
engine::Engine& engineNow() {
    return engine::Engine::current();
}

bool isActive(const engine::Ref<GameObject>& object) {
    GameObject* o = object.get();
    return o && o->activeInHierarchy();
}

void setActive(const engine::Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.get()) o->setActive(on);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& content) {
    if (engine::Text* t = text.get()) t->text = content;
}

void showCaption(const engine::Ref<engine::Text>& caption, bool on) {
    if (engine::Text* t = caption.get()) t->gameObject().setActive(on);
}

std::string money(int amount) {
    return "$ " + std::to_string(amount);
}

// The clock at a whole minute: minutes, ":" and the seconds in two digits (1:00, 0:00).
std::string minuteMark(float minutes, float seconds) {
    return std::to_string(static_cast<int>(minutes)) + ":" + level::twoDigits(static_cast<int>(seconds));
}

int collisionAllowance(int vehicleIndex) {
    switch (vehicleIndex) {
        case 0:
            return 10;
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 5;
        case 5:
            return 7;
        default:
            return 3;
    }
}

// Free-mode cycle of the level scenes: 1 -> 5 -> 2 -> 4 -> 3 -> 6 -> 1.
int nextFreeModeScene(int scene) {
    static constexpr int next[] = {0, 5, 4, 6, 3, 2, 1};
    return scene >= 1 && scene <= 6 ? next[scene] : 0;
}
}  // namespace

void ParkingDestination::start() {
    if (level::mode() == TimeMode) {
        min1 = minutes;
        sec1 = seconds;
        MaxTime = minutes * 60.0f + seconds;
    } else {
        seconds = 0.0f;
        minutes = 0.0f;
    }
    CollisionCount = collisionAllowance(prefs().getInt(keys::CarID));
    mycarController = engineNow().findObjectOfType<vehicle::VehicleController>();
}

void ParkingDestination::update() {
    if (level::mode() == TimeMode) {
        TimeDown();
        timeOutCheck();
    } else {
        TimeUp();
    }
    silenceAfterJingle();
    updateTimeGauge();
}

std::string ParkingDestination::clockText() const {
    const int wholeSeconds = std::max(0, static_cast<int>(std::floor(seconds)));
    return level::twoDigits(static_cast<int>(minutes)) + ":" + level::twoDigits(wholeSeconds);
}

void ParkingDestination::TimeUp() {
    if (!level::readyToGo()) return;
    // The level clock's minute is 59 seconds long.
    if (seconds >= 59.0f) {
        seconds = 0.0f;
        minutes += 1.0f;
        setText(_text, minuteMark(minutes, seconds));
    } else {
        seconds += engineNow().clock().deltaTime;
        setText(_text, clockText());
    }
}

void ParkingDestination::TimeDown() {
    if (!level::readyToGo()) return;
    if (seconds <= 0.0f) {
        if (minutes > 0.0f) {
            minutes -= 1.0f;
            seconds = 59.0f;
        } else {
            minutes = 0.0f;
            seconds = 0.0f;
        }
        setText(_text, minuteMark(minutes, seconds));
    } else {
        seconds -= engineNow().clock().deltaTime;
        setText(_text, clockText());
    }
}

void ParkingDestination::timeOutCheck() {
    if (minutes != 0.0f || seconds > 0.0f || tcounter != 0) return;
    setActive(FailedMenu, true);
    setActive(Controller, false);
    if (vehicle::VehicleController* car = mycarController.get()) car->steeringWheelInput = false;
    engineNow().clock().timeScale = 0.0f;
    engineNow().audio().setPaused(true);
    tcounter = 1;
}

void ParkingDestination::silenceAfterJingle() {
    if (!isActive(LevComptMenu)) return;
    SoundController* sounds = SoundController::Static.get();
    if (!sounds || !sounds->isPlaying()) engineNow().audio().setPaused(true);
}

void ParkingDestination::updateTimeGauge() {
    if (level::mode() != TimeMode || !level::readyToGo()) return;
    if (LevelManager* manager = LevelManager::StaticInstance.get())
        if (isActive(manager->pauseMenuObj) || isActive(manager->levcomptObj) ||
            isActive(manager->levFailedObj))
            return;
    ActiveTime += engineNow().clock().deltaTime;
    engine::Image* gauge = slowDownFillImg.get();
    if (!gauge) return;
    // A limit of 0:00 is a scene fault; show an empty gauge rather than divide by zero.
    const float fill = MaxTime > 0.0f ? engine::clamp01(1.0f - ActiveTime / MaxTime) : 0.0f;
    gauge->fillAmount = fill;
    if (fill <= 0.5f && fill > 0.2f)
        gauge->color = level::kBarYellow;
    else if (fill <= 0.2f)
        gauge->color = level::kBarRed;
}

void ParkingDestination::onTriggerEnter(engine::Collider& other) {
    const int mode = level::mode();
    if (mode == FreeMode) return freeModeGateway();
    if (!LevComptMenu || !other.gameObject().compareTag("Player") || isActive(LevComptMenu)) return;
    completeLevel();
    // The level-complete presentation of normal mode: stars, best time and extra coins, summary.
    if (mode == NormalMode) {
        StarBonus();
        LevelComptBonus();
        showLevelComptAchievment();
    }
}

void ParkingDestination::freeModeGateway() {
    if (const int next = nextFreeModeScene(engineNow().activeScene())) engineNow().loadScene(next);
    const vehicle::VehicleController* car = mycarController.get();
    prefs().setInt(keys::Distance, car ? level::wholeMetres(car->distanceTravelled) : 0);
    showBonus();
}

void ParkingDestination::completeLevel() {
    showBonus();
    setActive(LevComptMenu, true);
    setActive(Controller, false);
    if (vehicle::VehicleController* car = mycarController.get()) car->steeringWheelInput = false;
    unlockNextLevel();
    achievements::reportLevelCompletion();
    engineNow().clock().timeScale = 0.0f;
    const vehicle::VehicleController* car = mycarController.get();
    prefs().setInt(keys::Distance, car ? level::wholeMetres(car->distanceTravelled) : 0);
    engine::log("Level Completed");
    SoundController::play(&SoundController::PlayLevlComptSound);
    const int level = prefs().getInt(level::mode() == TimeMode ? keys::LevelIDTIME : keys::LevelID);
    if (GameObject* marker = level::childEntry(finishedObj.get(), level, "finishedObj"))
        marker->setActive(false);
}

void ParkingDestination::unlockNextLevel() {
    if (level::mode() == NormalMode) {
        const int counter = prefs().getInt(keys::LevelNum);
        if (prefs().getInt(keys::LevelID) + 1 == counter) prefs().setInt(keys::LevelNum, counter + 1);
        return;
    }
    const int level = prefs().getInt(keys::LevelIDTIME);
    const int counter = prefs().getInt(keys::LevelNumTM);
    if (level + 1 != counter) return;
    prefs().setInt(keys::LevelNumTM, counter + 1);
    engine::log(" Compt TimeLev" + std::to_string(level) + "lev" + std::to_string(counter + 1));
}

void ParkingDestination::showBonus() {
    const vehicle::VehicleController* car = mycarController.get();
    const int distance = car ? level::wholeMetres(car->distanceTravelled) : 0;
    prefs().setInt(keys::Distance, distance);
    const int mode = level::mode();
    if (mode == NormalMode) {
        setText(distTravelTxt, std::to_string(distance) + " M");
        showCaption(TravellTimeMsg, false);
        showCaption(distancetextMsg, true);
    } else if (mode == TimeMode) {
        float usedMinutes = min1 - minutes;
        float usedSeconds = sec1 - seconds;
        if (usedSeconds < 0.0f) {
            usedSeconds += 60.0f;
            usedMinutes -= 1.0f;
        }
        min1 = usedMinutes;
        sec1 = usedSeconds;
        setText(distTravelTxt,
                std::to_string(std::lround(usedMinutes)) + ":" + std::to_string(std::lround(usedSeconds)));
        showCaption(TravellTimeMsg, true);
        showCaption(distancetextMsg, false);
    }
    const LevelManager* manager = LevelManager::StaticInstance.get();
    if (!manager || !manager->isSeatBeltON) prefs().setInt(keys::Damage, prefs().getInt(keys::Damage) + 100);
    bonusCash = 1000 * (prefs().getInt(keys::LevelID) + 1);
    setText(rewardsTxt, money(bonusCash));
    if (mode == NormalMode) {
        const int damage = prefs().getInt(keys::Damage);
        setText(damageTxt, money(damage));
        if (engine::Text* t = damageTxt.get()) t->color = engine::colors::red;
        totalBonus = bonusCash - damage;
        showCaption(TimeBonusMsg, false);
        showCaption(damagetextMsg, true);
    } else if (mode == TimeMode) {
        const int timeBonus = static_cast<int>((minutes * 60.0f + seconds) * 10.0f);
        totalBonus = bonusCash + timeBonus;
        setText(damageTxt, std::to_string(timeBonus));
        if (engine::Text* t = damageTxt.get()) t->color = engine::colors::green;
        showCaption(damagetextMsg, false);
        showCaption(TimeBonusMsg, true);
    }
    setText(totalBonusTxt, money(totalBonus));
    prefs().setInt(keys::Tcoins, prefs().getInt(keys::Tcoins) + totalBonus);
}

void ParkingDestination::StarBonus() {
    const float m = minutes;
    const float s = seconds;
    int earned = -1;
    if ((m == 1 && s == 0) || (m == 0 && s <= 59))
        earned = 3;
    else if (m == 1 && s <= 30)
        earned = 2;
    else if ((m == 1 && s <= 59) || (m == 2 && s == 0))
        earned = 1;
    else if (m >= 2 && s > 0)
        earned = 0;
    if (earned >= 0) prefs().setInt(keys::Level(prefs().getInt(keys::LevelID)), earned);
}

void ParkingDestination::LevelComptBonus() {
    const int level = prefs().getInt(keys::LevelID);
    const float m = minutes;
    const float s = seconds;
    const std::string minutesKey = keys::CarMinutes(level);
    const std::string secondsKey = keys::CarSeconds(level);
    if (!prefs().hasKey(minutesKey)) prefs().setFloat(minutesKey, m);
    if (prefs().hasKey(secondsKey)) {
        const float bestMinutes = prefs().getFloat(minutesKey);
        if (bestMinutes == m && prefs().getFloat(secondsKey) > s) prefs().setFloat(secondsKey, s);
        if (bestMinutes > m) {
            prefs().setFloat(minutesKey, m);
            prefs().setFloat(secondsKey, s);
        }
    } else {
        prefs().setFloat(secondsKey, s);
    }
    if (prefs().getInt(keys::Level(level)) >= 2) bonusCash += 10;
    if ((m == 1 && s == 0) || (m == 0 && s <= 59)) bonusCash += 10;
    if (level <= 9)
        bonusCash += 50;
    else if (level <= 14)
        bonusCash += 75;
    else if (level <= 19)
        bonusCash += 100;
    prefs().setInt(keys::Tcoins, prefs().getInt(keys::Tcoins) + bonusCash);
}

void ParkingDestination::showLevelComptAchievment() {
    const int level = prefs().getInt(keys::LevelID);
    const int earned = prefs().getInt(keys::Level(level));
    if (earned >= 1 && earned <= 3) setActive(stars[static_cast<size_t>(3 - earned)], true);
    if (earned == 0) setActive(stars[3], false);
    setText(levcp[0], earned >= 2 ? "$ 10" : "$ 0");
    setText(levcp[1], earned == 3 ? "$ 10" : "$ 0");
    if (level <= 9)
        setText(levcp[2], "$ 50");
    else if (level <= 14)
        setText(levcp[2], "$ 75");
    else if (level <= 19)
        setText(levcp[2], "$ 100");
    setText(levcp[3], money(bonusCash));
}

std::string ParkingDestination::ReadBestTime() {
    const int level = prefs().getInt(keys::LevelID);
    const int bestMinutes = static_cast<int>(prefs().getFloat(keys::CarMinutes(level)));
    const int bestSeconds = static_cast<int>(std::floor(prefs().getFloat(keys::CarSeconds(level))));
    return "Best Time       : " + level::twoDigits(bestMinutes) + ":" + level::twoDigits(bestSeconds);
}

std::string ParkingDestination::ReadCurrentTIme() {
    return "CurrentTime : " + clockText();
}

}  // namespace game
