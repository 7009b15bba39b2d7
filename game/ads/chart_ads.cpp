/*
 * Answers a show request with just a log line, and skips even that when the NoAds preference is 1.
 */
#include "game/ads/chart_ads.h"

#include "game/data/preference_keys.h"
#include "platform/engine/log.h"

namespace game {

void chart_Ads::describe(engine::ClassBuilder<chart_Ads>& c) {
    c.staticField("Instance", &Instance).op("ShowAds", &chart_Ads::ShowAds);
}
PARKING_REGISTER_CLASS(chart_Ads);

void chart_Ads::ShowAds() {
    if (context(engine()).prefs().get(keys::NoAds) == 1) return;
    engine::log("chartboost");
}

}  // namespace game
