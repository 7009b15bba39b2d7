/*
 * Registers a component whose show request passes the ads gate and then only leaves a log line,
 * with no further wrapper to call.
 */
#include "game/ads/unity_video_ads.h"

namespace game {

void UnityVideoAds::describe(engine::ClassBuilder<UnityVideoAds>& c) {
    c.staticField("Instance", &Instance).op("ShowRewardedVideo", &UnityVideoAds::ShowRewardedVideo);
}
PARKING_REGISTER_CLASS(UnityVideoAds);

void UnityVideoAds::ShowRewardedVideo() {
    requestShow(engine(), typeName, "ShowRewardedVideo");
}

}  // namespace game
