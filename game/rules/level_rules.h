#pragma once

namespace game::rules {

/// Levels per mode; next level wraps after the last.
inline constexpr int kLevelCount = 30;

/// The two road layouts of the level scenes.
enum class Track { First, Second };

/// Level indices 0-4, 10-14 and 20-24 play on the first track, the others on the second with its obstacles.
Track trackFor(int level);
/// The level after `level`: the next index, back to 0 after the last.
int nextLevel(int level);
/// The unlock counter after completing (or skipping) `level`: one more when it was the newest unlocked one.
int unlockedAfter(int level, int counter);
/// First scene of the level-scene pair `scene` belongs to (1, 3 or 5), or 0 outside the level scenes.
int pairStart(int scene);
/// The level scene free mode starts in for environment 1, 2 or 3 (scenes 1, 3 and 2); 0 for any other.
int freeModeStartScene(int weather);
/// The free-mode round of the level scenes, 1 -> 5 -> 2 -> 4 -> 3 -> 6 -> 1; 0 outside them.
int nextFreeModeScene(int scene);

}  // namespace game::rules
