/*
 * Turns stored progress into achievement reports for the game-services client. Names are
 * registered during static initialisation; later, game events call the report functions, which do
 * nothing unless the user is signed in. Nothing here records what was already sent, so an
 * achievement is reported again whenever its condition holds at another call.
 */
#include "game/level/achievement_reports.h"

#include "game/data/preference_keys.h"
#include "game/level/leader_bd_manger.h"
#include "game/rules/saturation.h"
#include "platform/services/game_services.h"

namespace game::achievements {

namespace {
constexpr double kComplete = 100.0;

// Leaves the sign-in check to the caller. The callback ignores the result, so a failed report is
// not retried until a later call finds the condition true again.
void reportIf(services::GameServices& client, bool condition, const std::string& id) {
    if (condition) client.reportProgress(id, kComplete, [](bool) {});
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

void report(RunContext& run, std::string_view id) {
    services::GameServices& client = run.services();
    if (client.authenticated()) client.reportProgress(id, kComplete, [](bool) {});
}

void reportDaring(RunContext& run) {
    report(run, LeaderBdManger::achievement_daring);
}

// Thresholds are tested independently, so one call can send several reports: 12000 metres sends
// smooth rider and keen rider but not champion. In whole seconds, the time limits are met from
// 7200 (two hours) and 18000 (five hours).
void reportDistanceAndTime(RunContext& run) {
    services::GameServices& client = run.services();
    if (!client.authenticated()) return;
    const Preferences prefs = run.prefs();
    const int distance = prefs.get(keys::TravelledDistance);
    const int seconds = rules::toInt(prefs.get(keys::TimeSpend));
    reportIf(client, distance >= 1000, LeaderBdManger::achievement_smooth_rider);
    reportIf(client, distance >= 10000, LeaderBdManger::achievement_keen_rider);
    reportIf(client, distance >= 100000, LeaderBdManger::achievement_champion);
    reportIf(client, seconds > 7199, LeaderBdManger::achievement_bus_love);
    reportIf(client, seconds > 17999, LeaderBdManger::achievement_bus_manic);
}

// Stored indices count from 0, so "> 3" is met from the fifth level on and "> 28" only by index
// 29, the last. Both modes' indices are read whichever was just played, so a high index in either
// is enough. For example, level 14 with time level 0 sends licensed and on the go; thriller looks
// at the time-mode index alone.
void reportLevelCompletion(RunContext& run) {
    services::GameServices& client = run.services();
    if (!client.authenticated()) return;
    const Preferences prefs = run.prefs();
    const int level = prefs.get(keys::LevelID);
    const int timeLevel = prefs.get(keys::LevelIDTIME);
    reportIf(client, level > 3 || timeLevel > 3, LeaderBdManger::achievement_licensed);
    reportIf(client, level > 13 || timeLevel > 13, LeaderBdManger::achievement_on_the_go);
    reportIf(client, level > 28 || timeLevel > 28, LeaderBdManger::achievement_expert_rider);
    reportIf(client, timeLevel > 8, LeaderBdManger::achievement_thriller);
}

}  // namespace game::achievements
