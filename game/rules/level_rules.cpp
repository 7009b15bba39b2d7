/*
 * Answers level and scene order questions by arithmetic and small tables, without stored state.
 */
#include "game/rules/level_rules.h"

#include "game/rules/saturation.h"

namespace game::rules {

Track trackFor(int level) {
    const bool second = (level >= 5 && level <= 9) || (level >= 15 && level <= 19) || level >= 25;
    return second ? Track::Second : Track::First;
}

int nextLevel(int level) {
    return level < kLevelCount - 1 ? level + 1 : 0;
}

int unlockedAfter(int level, int counter) {
    // Widened before adding, so the largest int cannot overflow.
    return static_cast<long long>(level) + 1 == counter ? saturatingAdd(counter, 1) : counter;
}

int pairStart(int scene) {
    // Even scenes step back one and odd ones stay: 4 gives 3, 5 gives 5.
    return scene >= 1 && scene <= 6 ? scene - (scene + 1) % 2 : 0;
}

int freeModeStartScene(int weather) {
    return weather == 1 ? 1 : weather == 2 ? 3 : weather == 3 ? 2 : 0;
}

int nextFreeModeScene(int scene) {
    // Indexed by scene; entry 0 is only a filler.
    static constexpr int next[] = {0, 5, 4, 6, 3, 2, 1};
    return scene >= 1 && scene <= 6 ? next[scene] : 0;
}

}  // namespace game::rules
