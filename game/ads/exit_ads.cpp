#include "game/ads/exit_ads.h"

#include "platform/engine/log.h"

namespace game {

void Exit_Ads::describe(engine::ClassBuilder<Exit_Ads>& c) {
    c.staticField("Instance", &Instance).op("GetClickCount", &Exit_Ads::GetClickCount);
}
PARKING_REGISTER_CLASS(Exit_Ads);

void Exit_Ads::GetClickCount() {
    engine::log("Exit_Ads.GetClickCount: no promotion server is set up; nothing reported");
}

}  // namespace game
