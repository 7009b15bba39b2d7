/*
 * Works out coins, times and stars from plain values, with no state of its own. Rewards and totals
 * are computed in double or added with saturatingAdd, so extreme stored values stop at the int
 * limits instead of overflowing. fastFinish serves both stars and completionExtras, which keeps
 * the two in step on what counts as fast.
 */
#include "game/rules/scoring.h"

#include "game/rules/saturation.h"

namespace game::rules {

int levelReward(int level) {
    return toInt(1000.0 * (static_cast<double>(level) + 1.0));
}

int normalModeTotal(int reward, int damage) {
    return toInt(static_cast<double>(reward) - static_cast<double>(damage));
}

int timeBonus(ClockTime left) {
    return toInt((static_cast<double>(left.minutes) * 60.0 + left.seconds) * 10.0);
}

int timeModeTotal(int reward, ClockTime left) {
    return saturatingAdd(reward, timeBonus(left));
}

ClockTime timeUsed(ClockTime limit, ClockTime left) {
    ClockTime used{limit.minutes - left.minutes, limit.seconds - left.seconds};
    // A limit of 3:00 with 1:20 left gives 2 minutes and -20 seconds, which the borrow turns into
    // 1:40.
    if (used.seconds < 0.0f) {
        used.seconds += 60.0f;
        used.minutes -= 1.0f;
    }
    return used;
}

bool fastFinish(ClockTime finish) {
    const float m = finish.minutes;
    const float s = finish.seconds;
    return (m == 1 && s == 0) || (m == 0 && s <= 59);
}

std::optional<int> stars(ClockTime finish) {
    const float m = finish.minutes;
    const float s = finish.seconds;
    if (fastFinish(finish)) return 3;
    if (m == 1 && s <= 30) return 2;
    if ((m == 1 && s <= 59) || (m == 2 && s == 0)) return 1;
    // The seconds must be above zero here, so 2:30 gives 0 stars while 3:00 falls through to no
    // value.
    if (m >= 2 && s > 0) return 0;
    return std::nullopt;
}

ClockTime bestTimeAfter(std::optional<float> storedMinutes, std::optional<float> storedSeconds,
                        ClockTime finish) {
    // A missing minutes part takes this finish's minutes before the seconds are compared.
    ClockTime best{storedMinutes.value_or(finish.minutes), storedSeconds.value_or(finish.seconds)};
    if (!storedSeconds) return best;
    // Seconds decide only when the minutes are equal: 1:40 against 1:25 keeps 1:25.
    if (best.minutes == finish.minutes && best.seconds > finish.seconds) best.seconds = finish.seconds;
    if (best.minutes > finish.minutes) best = finish;
    return best;
}

int levelGroupBonus(int level) {
    if (level <= 9) return 50;
    if (level <= 14) return 75;
    if (level <= 19) return 100;
    return 0;
}

int completionExtras(int level, int earnedStars, ClockTime finish) {
    int extras = levelGroupBonus(level);
    if (earnedStars >= 2) extras += 10;
    if (fastFinish(finish)) extras += 10;
    return extras;
}

}  // namespace game::rules
