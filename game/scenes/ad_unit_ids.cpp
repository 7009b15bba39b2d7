/*
 * Writes the interstitial and rewarded identifiers into the given ServerDataManager, replacing
 * what those fields held. Single values are set directly, and the numbered families are filled by
 * one loop.
 */
#include "game/scenes/ad_unit_ids.h"

#include <string>

namespace game {

void configureAdUnits(ServerDataManager& ids) {
    ids.FBInt = "6501_parking3d_interstitial";
    ids.FBVdo = "6501_parking3d_rewarded";
    // The pointer arrays let one loop reach separately named fields. Position i receives the
    // suffix i + 1, so AdmobIntId1 ends in -1 and Adxvdo5 in -5; keep the arrays in order and five
    // long.
    std::string* admobInterstitials[] = {&ids.AdmobIntId1, &ids.AdmobIntId2, &ids.AdmobIntId3,
                                         &ids.AdmobIntId4, &ids.AdmobIntId5};
    std::string* admobVideos[] = {&ids.AdmobVideoId1, &ids.AdmobVideoId2, &ids.AdmobVideoId3,
                                  &ids.AdmobVideoId4, &ids.AdmobVideoId5};
    std::string* adxInterstitials[] = {&ids.AdxInt1, &ids.AdxInt2, &ids.AdxInt3, &ids.AdxInt4, &ids.AdxInt5};
    std::string* adxVideos[] = {&ids.Adxvdo1, &ids.Adxvdo2, &ids.Adxvdo3, &ids.Adxvdo4, &ids.Adxvdo5};
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        *admobInterstitials[i] = "ca-app-pub-6501/interstitial-" + n;
        *admobVideos[i] = "ca-app-pub-6501/rewarded-" + n;
        *adxInterstitials[i] = "/6501/parking3d/adx-interstitial-" + n;
        *adxVideos[i] = "/6501/parking3d/adx-rewarded-" + n;
    }
    ids.UnityAppID = "3650101";
    ids.UnityIntID = "video";
    ids.UnityVideoID = "rewardedVideo";
}

}  // namespace game
