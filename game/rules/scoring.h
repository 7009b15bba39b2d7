#pragma once

#include <optional>

namespace game::rules {

/// A time on the level clock: whole minutes and the seconds part.
struct ClockTime {
    float minutes = 0.0f;
    float seconds = 0.0f;
    bool operator==(const ClockTime&) const = default;
};

/// Coins added to the damage cost when the level ends with the seat belt unfastened.
inline constexpr int kSeatBeltPenalty = 100;

/// The reward of completing a level: 1000 per level number. Like every total here it is held at the int
/// limits (see saturation.h), whatever level or amounts a store holds.
int levelReward(int level);
/// The coins of a normal-mode completion: the reward less the damage cost (negative when damage exceeds it).
int normalModeTotal(int reward, int damage);
/// The time-mode bonus: 10 coins per second left on the clock.
int timeBonus(ClockTime left);
/// The time-mode total: the reward and the time bonus.
int timeModeTotal(int reward, ClockTime left);
/// Time used in time mode: the limit less the time left, borrowing a minute when the seconds go negative.
ClockTime timeUsed(ClockTime limit, ClockTime left);
/// Stars (0 to 3) for a normal-mode finishing time; none for a time the table leaves out (2:00 exactly is 1,
/// 3:00 exactly is none).
std::optional<int> stars(ClockTime finish);
/// A finish within the first minute (or at 1:00 exactly).
bool fastFinish(ClockTime finish);
/// The best time to keep after a finish, given what is stored (either part may be absent).
ClockTime bestTimeAfter(std::optional<float> storedMinutes, std::optional<float> storedSeconds,
                        ClockTime finish);
/// The extra coins of a normal-mode completion: 10 for two stars or more, 10 for a fast finish, and by level
/// group 50 (levels 0-9), 75 (10-14) or 100 (15-19).
int completionExtras(int level, int earnedStars, ClockTime finish);
/// The level-group part of the extras; 0 from level 20 on.
int levelGroupBonus(int level);

}  // namespace game::rules
