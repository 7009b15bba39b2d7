/*
 * Shows the splash object and decides when it goes away. `start` makes it visible unless the run's
 * `startup` flag is set; `update` then counts `timer` down and asks Unity Ads for a ready video,
 * and whichever comes first hides the splash and calls `done`. "Splashads" is 1 from then until
 * this component is destroyed.
 */
#include "game/ads/start_promp.h"

#include "game/data/preference_keys.h"
#include "game/data/run_context.h"
#include "platform/ads/unity_ads.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace game {

void StartPromp::describe(engine::ClassBuilder<StartPromp>& c) {
    c.staticField("startup", &StartPromp::startup)
        .op("Nothanks", &StartPromp::Nothanks)
        .op("Yes_sure", &StartPromp::Yes_sure)
        .field("timer", &StartPromp::timer)
        .field("splashScreen", &StartPromp::splashScreen);
}
PARKING_REGISTER_CLASS(StartPromp);

bool& StartPromp::startup(engine::Engine& engine) {
    return context(engine).flags.startup;
}

void StartPromp::start() {
    engine::log("Splash:" + std::to_string(context(engine()).prefs().get(keys::Splashads)));
    if (splashScreen) splashScreen->setActive(!startup(engine()));
}

void StartPromp::update() {
    bool& shownOnce = startup(engine());
    // The last step may pass zero, for example 0.01 - 0.016 = -0.006, which is why the test below
    // accepts negative values.
    if (timer >= 0.0f) timer -= engine().clock().deltaTime;
    if (timer <= 0.0f && !shownOnce) {
        if (splashScreen) splashScreen->setActive(false);
        timer = 0.0f;
        done();
    }
    // `shownOnce` refers to the flag itself, so when the timeout above has just called `done`,
    // this block is skipped in the same frame.
    if (!shownOnce && splashScreen && ads::unity::advertisement(engine()).isReady("rewardedVideo")) {
        splashScreen->setActive(false);
        done();
    }
}

void StartPromp::done() {
    startup(engine()) = true;
    context(engine()).prefs().set(keys::Splashads, 1);
}

void StartPromp::Nothanks() {
    startup(engine()) = true;
}

void StartPromp::Yes_sure() {
    startup(engine()) = true;
}

void StartPromp::onDestroy() {
    context(engine()).prefs().set(keys::Splashads, 0);
}

}  // namespace game
