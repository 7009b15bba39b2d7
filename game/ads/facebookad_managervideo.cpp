/*
 * Hands a rewarded-video request to requestShow, giving the class and the operation by name, and
 * keeps no state of its own.
 */
#include "game/ads/facebookad_managervideo.h"

namespace game {

void FacebookadManagervideo::describe(engine::ClassBuilder<FacebookadManagervideo>& c) {
    c.staticField("Instance", &Instance).op("ShowRewardedVideo", &FacebookadManagervideo::ShowRewardedVideo);
}
PARKING_REGISTER_CLASS(FacebookadManagervideo);

void FacebookadManagervideo::ShowRewardedVideo() {
    requestShow(engine(), typeName, "ShowRewardedVideo");
}

}  // namespace game
