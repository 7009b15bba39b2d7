/*
 * Runs the goal of a level: it times the drive, tests how far the vehicle stands inside the bay,
 * and pays and shows the result. Each update moves the clock first, then tests the time limit,
 * then the bay, so the later steps see the clock of the same frame. Completion passes its results
 * on through bonusCash, totalBonus and the stored preferences, which makes the order of the bonus
 * steps binding. Free mode skips the bay test: entering the trigger asks for the next scene and
 * pays the bonus.
 */
#include "game/level/parking_destination.h"

#include <cmath>
#include "game/level/failure_reason.h"

#include "game/data/preference_keys.h"
#include "game/data/sound_controller.h"
#include "game/level/achievement_reports.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/rules/hazards.h"
#include "game/rules/level_rules.h"
#include "game/rules/saturation.h"
#include "platform/engine/log.h"
#include "platform/vehicle/autopilot.h"

namespace game {
namespace {
using rules::BayFit;

constexpr engine::Color kLinesOut{0.95f, 0.95f, 0.95f, 1};
constexpr engine::Color kLinesIn{0.2f, 0.95f, 0.35f, 1};

const char* bayFitName(BayFit fit) {
    switch (fit) {
        case BayFit::Out:
            return "out";
        case BayFit::PartlyIn:
            return "partly in";
        case BayFit::FullyIn:
            return "in";
    }
    // Reached only by a value that matches none of the cases; it then reads as "out".
    return "out";
}

}  // namespace

void ParkingDestination::describe(engine::ClassBuilder<ParkingDestination>& c) {
    // The strings are the names under which the members are looked up, so their spelling has to
    // stay even if a C++ member is renamed. The last entry, bayFit, is worked out on each read and
    // gives the text from bayFitName.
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
        .field("coinsEarnedTxt", &ParkingDestination::coinsEarnedTxt)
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
        .op("ReadCurrentTIme", &ParkingDestination::ReadCurrentTIme)
        .computed("bayFit", [](ParkingDestination& p) { return std::string(bayFitName(p.bayFit())); });
}
PARKING_REGISTER_CLASS(ParkingDestination);

namespace {
using engine::GameObject;

// An unset or dead reference counts as inactive, and so does an object whose parent is switched
// off, because the test covers the whole hierarchy.
bool isActive(const engine::Ref<GameObject>& object) {
    GameObject* o = object.get();
    return o && o->activeInHierarchy();
}

// An unset reference is passed over silently, so a scene may leave out panels and texts it does
// not use.
void setActive(const engine::Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.get()) o->setActive(on);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& content) {
    if (engine::Text* t = text.get()) t->text = content;
}

// Switches the object that holds the text, not the text itself, so anything else on that object
// appears and disappears with it.
void showCaption(const engine::Ref<engine::Text>& caption, bool on) {
    if (engine::Text* t = caption.get()) t->gameObject().setActive(on);
}

// The sign stays next to the digits: -5 gives "$ -5".
std::string money(int amount) {
    return "$ " + std::to_string(amount);
}

// The clock at a whole minute: minutes, ":" and the seconds in two digits (1:00, 0:00).
std::string minuteMark(float minutes, float seconds) {
    return std::to_string(rules::toInt(minutes)) + ":" + level::twoDigits(rules::toInt(seconds));
}

}  // namespace

void ParkingDestination::start() {
    const Preferences prefs = this->prefs();
    if (level::mode(prefs) == TimeMode) {
        // Keeps the limit before the countdown eats into minutes and seconds; showBonus needs it
        // to work out the time used. A limit of 2 minutes 30 seconds gives a MaxTime of 150.
        min1 = minutes;
        sec1 = seconds;
        MaxTime = minutes * 60.0f + seconds;
    } else {
        // Outside time mode the clock counts up, so values set in the scene must not remain as a
        // head start.
        seconds = 0.0f;
        minutes = 0.0f;
    }
    CollisionCount = rules::collisionAllowance(prefs.get(keys::CarID));
    mycarController = engine().findObjectOfType<vehicle::VehicleController>();
    // A level is charged only for its own damage.
    if (level::mode(prefs) == NormalMode) prefs.set(keys::Damage, 0);
}

void ParkingDestination::update() {
    if (level::mode(prefs()) == TimeMode) {
        TimeDown();
        // Runs right after the countdown and before checkParking, which does nothing while
        // FailedMenu shows.
        timeOutCheck();
    } else {
        TimeUp();
    }
    silenceAfterJingle();
    updateTimeGauge();
    checkParking();
}

std::string ParkingDestination::clockText() const {
    // The countdown can step just below zero within a frame. Without the limit, -0.02 would floor
    // to -1; with it, the text shows 00. Minutes 1 and seconds 7.8 give "01:07".
    const int wholeSeconds = std::max(0, rules::toInt(std::floor(seconds)));
    return level::twoDigits(rules::toInt(minutes)) + ":" + level::twoDigits(wholeSeconds);
}

void ParkingDestination::TimeUp() {
    if (!level::readyToGo(engine())) return;
    // The level clock's minute is 59 seconds long.
    if (seconds >= 59.0f) {
        // The frame that carries into the next minute adds no time of its own: 59.01 seconds at
        // minute 0 becomes exactly 1:00, and counting goes on with the next frame.
        seconds = 0.0f;
        minutes += 1.0f;
        setText(_text, minuteMark(minutes, seconds));
    } else {
        seconds += engine().clock().deltaTime;
        setText(_text, clockText());
    }
}

void ParkingDestination::TimeDown() {
    if (!level::readyToGo(engine())) return;
    if (seconds <= 0.0f) {
        if (minutes > 0.0f) {
            // Borrows a minute: 2:00 becomes 1:59 in one step, and the frame's own time is not
            // taken off until the next call.
            minutes -= 1.0f;
            seconds = 59.0f;
        } else {
            minutes = 0.0f;
            seconds = 0.0f;
        }
        setText(_text, minuteMark(minutes, seconds));
    } else {
        seconds -= engine().clock().deltaTime;
        setText(_text, clockText());
    }
}

void ParkingDestination::timeOutCheck() {
    // Seconds may be slightly negative here, hence the test for above zero instead of equality.
    // The minutes must be 0 too, since seconds also run out at the end of every earlier minute.
    // tcounter lets the failure happen once only.
    if (minutes != 0.0f || seconds > 0.0f || tcounter != 0) return;
    showFailedPanel(FailedMenu.get(), FailureCause::TimeUp);
    setActive(Controller, false);
    if (vehicle::VehicleController* car = mycarController.get()) car->steeringWheelInput = false;
    engine().clock().timeScale = 0.0f;
    engine().audio().setPaused(true);
    tcounter = 1;
}

void ParkingDestination::silenceAfterJingle() {
    if (!isActive(LevComptMenu)) return;
    SoundController* sounds = SoundController::Static(engine()).get();
    // Polled every frame because pausing the audio at the moment of completion would cut off the
    // sound that completeLevel starts. With no sound controller there is nothing to wait for, and
    // the audio pauses at once.
    if (!sounds || !sounds->isPlaying()) engine().audio().setPaused(true);
}

void ParkingDestination::updateTimeGauge() {
    if (level::mode(prefs()) != TimeMode || !level::readyToGo(engine())) return;
    if (LevelManager* manager = LevelManager::StaticInstance(engine()).get())
        if (isActive(manager->pauseMenuObj) || isActive(manager->levcomptObj) ||
            isActive(manager->levFailedObj))
            return;
    // Counts separately from the displayed clock and stands still while one of the three panels
    // shows.
    ActiveTime += engine().clock().deltaTime;
    engine::Image* gauge = slowDownFillImg.get();
    if (!gauge) return;
    // A limit of 0:00 is a scene fault; show an empty gauge rather than divide by zero.
    const float fill = MaxTime > 0.0f ? engine::clamp01(1.0f - ActiveTime / MaxTime) : 0.0f;
    // With a MaxTime of 100, 60 seconds driven leave 0.4 and a yellow gauge, and 85 seconds leave
    // 0.15 and a red one. Above one half the colour set in the scene stays.
    gauge->fillAmount = fill;
    if (fill <= 0.5f && fill > 0.2f)
        gauge->color = level::kBarYellow;
    else if (fill <= 0.2f)
        gauge->color = level::kBarRed;
}

void ParkingDestination::onTriggerEnter(engine::Collider&) {
    // A free-mode gateway is passed through; a level's bay completes only once the vehicle has parked in it.
    if (level::mode(prefs()) == FreeMode) freeModeGateway();
}

void ParkingDestination::checkParking() {
    const int mode = level::mode(prefs());
    // The visible level-complete panel is also the record that the level is done. Without that
    // panel assigned, completion would repeat on later frames, so nothing is tested at all.
    if (mode == FreeMode || !LevComptMenu || isActive(LevComptMenu) || isActive(FailedMenu)) return;
    const vehicle::VehicleController* car = mycarController.get();
    const auto* bay = gameObject().getComponent<engine::BoxCollider>();
    if (!car || !bay || !car->gameObject().compareTag("Player")) return;
    // The fit of the last frame is kept so that showBayFit can tell a change from a steady state.
    const BayFit before = fit_;
    fit_ = rules::bayFit(vehicle::cornersInside(*car, vehicle::targetBoxOf(*bay)));
    showBayFit(before);
    // No engine start is asked for: before it the vehicle stands at its spawn, outside the bay.
    if (!parking_.step(fit_, car->speed, engine().clock().deltaTime)) return;
    completeLevel();
    // The level-complete presentation of normal mode: stars, best time and extra coins, summary.
    if (mode == NormalMode) {
        // These three build on completeLevel, which has set bonusCash and totalBonus, and on one
        // another: the stored star count feeds the extras, and the extras are part of the sum
        // shown last.
        StarBonus();
        LevelComptBonus();
        showLevelComptAchievment();
    }
}

void ParkingDestination::showBayFit(BayFit before) {
    // Once the vehicle is in the bay the lines tell how far; the marker above would sit on its roof.
    const bool out = fit_ == BayFit::Out;
    // Touches the marker only when the vehicle enters or leaves the bay; going from partly in to
    // fully in leaves it alone.
    if (out != (before == BayFit::Out))
        if (GameObject* marker = finishMarker()) marker->setActive(out);
    if (!bayLines) return;
    bayLines->color = fit_ == BayFit::FullyIn    ? kLinesIn
                      : fit_ == BayFit::PartlyIn ? level::kBarYellow
                                                 : kLinesOut;
}

GameObject* ParkingDestination::finishMarker() {
    return level::childEntry(finishedObj.get(), level::levelIndex(prefs()), "finishedObj");
}

void ParkingDestination::freeModeGateway() {
    // A result of 0 means there is no further scene to load. The lines below run in either case,
    // so the distance is stored and the bonus settled also when a scene change was asked for.
    if (const int next = rules::nextFreeModeScene(engine().activeScene())) engine().loadScene(next);
    const vehicle::VehicleController* car = mycarController.get();
    prefs().set(keys::Distance, car ? level::wholeMetres(car->distanceTravelled) : 0);
    showBonus();
}

void ParkingDestination::completeLevel() {
    // Must come before LevelComptBonus, which adds to the amounts set here.
    showBonus();
    setActive(LevComptMenu, true);
    setActive(Controller, false);
    if (vehicle::VehicleController* car = mycarController.get()) car->steeringWheelInput = false;
    unlockNextLevel();
    achievements::reportLevelCompletion(context(engine()));
    engine().clock().timeScale = 0.0f;
    const vehicle::VehicleController* car = mycarController.get();
    const Preferences prefs = this->prefs();
    prefs.set(keys::Distance, car ? level::wholeMetres(car->distanceTravelled) : 0);
    engine::log("Level Completed");
    callInstance(engine(), &SoundController::PlayLevlComptSound);
    if (GameObject* marker = finishMarker()) marker->setActive(false);
}

void ParkingDestination::unlockNextLevel() {
    const Preferences prefs = this->prefs();
    const bool timeMode = level::mode(prefs) == TimeMode;
    // Normal and time mode keep separate progress, so the counter and the level number must be
    // taken from the same mode.
    const Pref<int>& counterKey = timeMode ? keys::LevelNumTM : keys::LevelNum;
    const int level = prefs.get(timeMode ? keys::LevelIDTIME : keys::LevelID);
    const int counter = prefs.get(counterKey);
    const int unlocked = rules::unlockedAfter(level, counter);
    // Nothing is written when the rule leaves the counter as it was.
    if (unlocked == counter) return;
    prefs.set(counterKey, unlocked);
    if (timeMode) engine::log(" Compt TimeLev" + std::to_string(level) + "lev" + std::to_string(unlocked));
}

void ParkingDestination::showBonus() {
    const vehicle::VehicleController* car = mycarController.get();
    const int distance = car ? level::wholeMetres(car->distanceTravelled) : 0;
    const Preferences prefs = this->prefs();
    prefs.set(keys::Distance, distance);
    const int mode = level::mode(prefs);
    if (mode == NormalMode) {
        setText(distTravelTxt, std::to_string(distance) + " M");
        showCaption(TravellTimeMsg, false);
        showCaption(distancetextMsg, true);
    } else if (mode == TimeMode) {
        const rules::ClockTime used = rules::timeUsed({min1, sec1}, clock());
        // Replaces the limit saved by start with the time used. A second call in the same
        // time-mode level would therefore measure from the wrong value, and would pay the coins
        // again.
        min1 = used.minutes;
        sec1 = used.seconds;
        setText(distTravelTxt, level::minutesAndSeconds(used.minutes, used.seconds));
        showCaption(TravellTimeMsg, true);
        showCaption(distancetextMsg, false);
    }
    const LevelManager* manager = LevelManager::StaticInstance(engine()).get();
    // Added before the damage is read below, so in normal mode the penalty shows in the damage
    // text and enters the total. A missing level manager counts as an unfastened belt.
    if (!manager || !manager->isSeatBeltON) prefs.add(keys::Damage, rules::kSeatBeltPenalty);
    bonusCash = rules::levelReward(level::levelIndex(prefs));
    setText(rewardsTxt, money(bonusCash));
    if (mode == NormalMode) {
        const int damage = prefs.get(keys::Damage);
        setText(damageTxt, money(damage));
        if (engine::Text* t = damageTxt.get()) t->color = engine::colors::red;
        totalBonus = rules::normalModeTotal(bonusCash, damage);
        showCaption(TimeBonusMsg, false);
        showCaption(damagetextMsg, true);
    } else if (mode == TimeMode) {
        totalBonus = rules::timeModeTotal(bonusCash, clock());
        setText(damageTxt, money(rules::timeBonus(clock())));
        if (engine::Text* t = damageTxt.get()) t->color = engine::colors::green;
        showCaption(damagetextMsg, false);
        showCaption(TimeBonusMsg, true);
    }
    setText(totalBonusTxt, money(totalBonus));
    // Two balances grow here: Tcoins by the total after damage or time bonus, and Coins, further
    // down, by the plain level reward.
    prefs.add(keys::Tcoins, totalBonus);
    if (mode == NormalMode || mode == TimeMode) {
        // The vehicle list's balance grows by playing too: every completion pays its reward into it.
        prefs.add(keys::Coins, bonusCash);
        setText(coinsEarnedTxt, "+ " + std::to_string(bonusCash));
    }
}

void ParkingDestination::StarBonus() {
    const Preferences prefs = this->prefs();
    // When the rules give no star count, the stored one stays, and the following steps work with
    // that.
    if (const std::optional<int> earned = rules::stars(clock()))
        prefs.set(keys::Level(prefs.get(keys::LevelID)), *earned);
}

void ParkingDestination::LevelComptBonus() {
    const Preferences prefs = this->prefs();
    const int level = prefs.get(keys::LevelID);
    const Pref<float> minutesKey = keys::CarMinutes(level);
    const Pref<float> secondsKey = keys::CarSeconds(level);
    const auto stored = [&](const Pref<float>& key) {
        // Tells a time never stored from a stored one, so that a first completion is not compared
        // with a default value as if it were a record.
        return prefs.has(key) ? std::optional<float>(prefs.get(key)) : std::nullopt;
    };
    const rules::ClockTime best = rules::bestTimeAfter(stored(minutesKey), stored(secondsKey), clock());
    prefs.set(minutesKey, best.minutes);
    prefs.set(secondsKey, best.seconds);
    // The extras join the total already paid, so the coins paid are the total the panel shows.
    const int extras = rules::completionExtras(level, prefs.get(keys::Level(level)), clock());
    // With a reward of 100, a total of 80 and extras of 30, bonusCash becomes 130 and totalBonus
    // 110. Tcoins has already received the 80, so only the 30 are added below. The saturating sums
    // stop at the limit of int instead of overflowing.
    bonusCash = rules::saturatingAdd(bonusCash, extras);
    totalBonus = rules::saturatingAdd(totalBonus, extras);
    setText(totalBonusTxt, money(totalBonus));
    prefs.add(keys::Tcoins, extras);
}

void ParkingDestination::showLevelComptAchievment() {
    const Preferences prefs = this->prefs();
    const int level = prefs.get(keys::LevelID);
    const int earned = prefs.get(keys::Level(level));
    // The pictures are ordered from best to worst: three stars pick index 0, one star index 2. The
    // range check keeps any other stored number from indexing outside these.
    if (earned >= 1 && earned <= 3) setActive(stars[static_cast<size_t>(3 - earned)], true);
    if (earned == 0) setActive(stars[3], false);
    // The second and the third star each show $ 10: two stars fill only this line, three fill the
    // next one too.
    setText(levcp[0], earned >= 2 ? "$ 10" : "$ 0");
    setText(levcp[1], earned == 3 ? "$ 10" : "$ 0");
    // A level without a group bonus leaves the text as the scene set it.
    if (const int groupBonus = rules::levelGroupBonus(level)) setText(levcp[2], money(groupBonus));
    setText(levcp[3], money(bonusCash));
}

std::string ParkingDestination::ReadBestTime() {
    const Preferences prefs = this->prefs();
    const int level = prefs.get(keys::LevelID);
    const int bestMinutes = rules::toInt(prefs.get(keys::CarMinutes(level)));
    // Rounded down like the running clock, so a stored 1 minute and 5.7 seconds reads "01:05".
    const int bestSeconds = rules::toInt(std::floor(prefs.get(keys::CarSeconds(level))));
    return "Best Time       : " + level::twoDigits(bestMinutes) + ":" + level::twoDigits(bestSeconds);
}

std::string ParkingDestination::ReadCurrentTIme() {
    return "CurrentTime : " + clockText();
}

}  // namespace game
