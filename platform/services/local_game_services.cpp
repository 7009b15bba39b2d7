/*
 * Stands in for an online service with what the machine offers: the system's user name for sign-in
 * and the preference store for progress. Calls queue their completion handlers with the current
 * frame number, and frameEnd runs them on a later frame, so a handler does not run inside the call
 * that was given it. Reporting needs a signed-in user and a registered identifier; reading stored
 * progress needs neither.
 */
#include "platform/services/local_game_services.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/achievements_screen.h"
#include "platform/store/preference_store.h"

namespace services {

namespace {
std::string progressKey(std::string_view id) {
    return std::string(LocalGameServices::kKeyPrefix) + std::string(id);
}

bool isRegistered(std::string_view id) {
    const auto& all = registeredAchievements();
    return std::any_of(all.begin(), all.end(), [&](const Achievement& a) { return a.id == id; });
}
}  // namespace

std::string LocalGameServices::osUserName() {
    // A missing or empty name falls through to the next source, so the result has at least one
    // character.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name && *entry->pw_name)
        return entry->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return "Player";
}

void LocalGameServices::later(Done done, bool ok) {
    // Empty handlers are dropped here, which lets frameEnd call each entry without a check.
    if (done) pending_.push_back({engine_.clock().frameCount, std::move(done), ok});
}

void LocalGameServices::authenticate(Done done) {
    if (signInFails_) {
        engine::log("Game services: sign-in failed");
        // A failed attempt also signs out a user who was signed in before.
        signedIn_ = false;
    } else {
        name_ = osUserName();
        signedIn_ = true;
    }
    later(std::move(done), signedIn_);
}

void LocalGameServices::reportProgress(std::string_view id, double progress, Done done) {
    if (!signedIn_) return later(std::move(done), false);
    if (!isRegistered(id)) {
        engine::log("Game services: unknown achievement " + std::string(id));
        return later(std::move(done), false);
    }
    const std::string key = progressKey(id);
    const float stored = store::prefs().getFloat(key);
    // Progress is clamped to 0..100 and does not fall: with 60 stored, a report of 40 leaves 60,
    // and one of 150 stores 100.
    store::prefs().setFloat(key, std::max(stored, static_cast<float>(std::clamp(progress, 0.0, 100.0))));
    later(std::move(done), true);
}

double LocalGameServices::storedProgress(std::string_view id) const {
    return store::prefs().getFloat(progressKey(id));
}

void LocalGameServices::showAchievementsUI() {
    // A second call while the screen is open must not stack another canvas over it.
    if (screen_) return;
    std::vector<AchievementLine> lines;
    for (const Achievement& a : registeredAchievements())
        lines.push_back({a.name, storedProgress(a.id) >= 100.0});
    screen_ = buildAchievementsScreen(engine_, lines);
}

void LocalGameServices::closeAchievementsUI() {
    if (engine::GameObject* screen = screen_.get()) engine_.destroy(screen);
    screen_ = {};
}

void LocalGameServices::frameEnd(float) {
    const long frame = engine_.clock().frameCount;
    // Handlers may start new calls: run the due ones from a copy.
    std::vector<Pending> due;
    // Entries queued in this frame stay in front and older ones move behind the split: one queued
    // at frame 10 waits while the count is 10 and runs at 11. The stable partition keeps handlers
    // in the order of their calls.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [&](const Pending& p) { return p.afterFrame >= frame; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    for (Pending& p : due) p.done(p.ok);
}

}  // namespace services
