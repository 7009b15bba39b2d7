#pragma once

#include <string>
#include <string_view>

#include "platform/engine/class_registry.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace game {

/// This game's identity on the game-data server and the ad-network identifiers the ad wrappers read when
/// they ask for an ad; all set in the scene. Registers the game with the server once per installation.
class ServerDataManager : public engine::Component {
public:
    static constexpr std::string_view typeName = "ServerDataManager";
    static void describe(engine::ClassBuilder<ServerDataManager>& c);
    /// The last one created; it lives on across scene loads, so readers find it in every scene.
    static engine::Ref<ServerDataManager>& Instance(engine::Engine& engine);

    /// This game's token on the game-data server: the key of its entry there.
    std::string TokenNum;
    /// Name and package name as registered.
    std::string GameName, PkgName;
    /// Audience Network interstitial and rewarded-video placements.
    std::string FBInt, FBVdo;
    /// AdMob application id: the network's published sample application unless the scene sets one.
    std::string AdmobAppId = "ca-app-pub-3940256099942544~3347511713";
    /// AdMob interstitial ad units.
    std::string AdmobIntId1, AdmobIntId2, AdmobIntId3, AdmobIntId4, AdmobIntId5;
    /// AdMob rewarded ad units (the first is the one in use).
    std::string AdmobVideoId1, AdmobVideoId2, AdmobVideoId3, AdmobVideoId4, AdmobVideoId5;
    /// AdX interstitial ad units, served through the AdMob client.
    std::string AdxInt1, AdxInt2, AdxInt3, AdxInt4, AdxInt5;
    /// AdX rewarded ad units.
    std::string Adxvdo1, Adxvdo2, Adxvdo3, Adxvdo4, Adxvdo5;
    std::string IronSourceAppkey;
    /// Unity Ads game id, interstitial and rewarded placements.
    std::string UnityAppID, UnityIntID, UnityVideoID;
    std::string ApplovinAppID, ApplovinInt, ApplovinVdo;
    /// Address of the web ad page the banners open.
    std::string WebURL;

    /// The registration: posts name, package name and token to the game-data server's "adddetails".
    engine::Routine Upload();

    void awake() override;
    void start() override;
};

}  // namespace game
