/*
 * Hands a show request to requestShow, giving the class and the operation by name, and keeps no
 * state of its own.
 */
#include "game/ads/facebook_ad_manager_int.h"

namespace game {

void FacebookAdManagerInt::describe(engine::ClassBuilder<FacebookAdManagerInt>& c) {
    c.staticField("Instance", &Instance).op("ShowInterstitial", &FacebookAdManagerInt::ShowInterstitial);
}
PARKING_REGISTER_CLASS(FacebookAdManagerInt);

void FacebookAdManagerInt::ShowInterstitial() {
    requestShow(engine(), typeName, "ShowInterstitial");
}

}  // namespace game
