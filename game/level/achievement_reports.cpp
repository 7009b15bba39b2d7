#include "game/level/achievement_reports.h"

#include "game/data/preference_keys.h"
#include "game/level/leader_bd_manger.h"
#include "platform/services/game_services.h"
#include "platform/store/preference_store.h"

namespace game::achievements {

namespace {
constexpr double kComplete = 100.0;

void reportIf(bool condition, const std::string& id) {
    if (condition) services::reportProgress(id, kComplete, [](bool) {});
}
}  // namespace

void registerAll() {
    using L = LeaderBdManger;
    services::registerAchievements({{L::achievement_champion, "Champion"},
                                    {L::achievement_keen_rider, "Keen Rider"},
                                    {L::achievement_bus_love, "Bus Love"},
                                    {L::achievement_thriller, "Thriller"},
                                    {L::achievement_smooth_rider, "Smooth Rider"},
                                    {L::achievement_daring, "Daring"},
                                    {L::achievement_bus_manic, "Bus Manic"},
                                    {L::achievement_licensed, "Licensed"},
                                    {L::achievement_on_the_go, "On the Go"},
                                    {L::achievement_expert_rider, "Expert Rider"}});
}

// The achievements screen lists them from the first frame on.
[[maybe_unused]] const bool registeredAtStart = (registerAll(), true);

void report(std::string_view id) {
    if (services::authenticated()) services::reportProgress(id, kComplete, [](bool) {});
}

void reportDaring() {
    report(LeaderBdManger::achievement_daring);
}

void reportDistanceAndTime() {
    if (!services::authenticated()) return;
    const int distance = store::prefs().getInt(keys::TravelledDistance);
    const int seconds = static_cast<int>(store::prefs().getFloat(keys::TimeSpend));
    reportIf(distance >= 1000, LeaderBdManger::achievement_smooth_rider);
    reportIf(distance >= 10000, LeaderBdManger::achievement_keen_rider);
    reportIf(distance >= 100000, LeaderBdManger::achievement_champion);
    reportIf(seconds > 7199, LeaderBdManger::achievement_bus_love);
    reportIf(seconds > 17999, LeaderBdManger::achievement_bus_manic);
}

void reportLevelCompletion() {
    if (!services::authenticated()) return;
    const int level = store::prefs().getInt(keys::LevelID);
    const int timeLevel = store::prefs().getInt(keys::LevelIDTIME);
    reportIf(level > 3 || timeLevel > 3, LeaderBdManger::achievement_licensed);
    reportIf(level > 13 || timeLevel > 13, LeaderBdManger::achievement_on_the_go);
    reportIf(level > 28 || timeLevel > 28, LeaderBdManger::achievement_expert_rider);
    reportIf(timeLevel > 8, LeaderBdManger::achievement_thriller);
}

}  // namespace game::achievements
