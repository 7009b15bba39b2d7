/*
 * Feeds the exit prompt's promotions: buildExitAds creates the picture cache object and the
 * Exit_Ads component, then fills the component from two sources. The service addresses and the key
 * come from the run's online settings, while creative ids and store links come from the table
 * below. One loop joins table entry, component fields and picture by position, so entry 0 lands in
 * the fields numbered 1.
 */
#include <array>
#include <string>

#include "game/ads/api_manager.h"
#include "game/ads/exit_ads.h"
#include "game/ads/sprite_saver.h"
#include "game/data/run_context.h"
#include "game/scenes/menu_scene_parts.h"

namespace game::menu_scene {
namespace {

/// This game's campaign at the promotion server: creative ids and store links.
struct Promotion {
    const char* creative;
    const char* link;
};
// The length is tied to Exit_Ads::kPromotions. An entry left out would be filled with null
// pointers, which the std::string built from the creative id in the loop cannot take.
constexpr std::array<Promotion, Exit_Ads::kPromotions> kPromotions{{
    {"pl-101", "market://details?id=com.parkingdrive3d.citybus"},
    {"pl-102", "market://details?id=com.parkingdrive3d.truckyard"},
    {"pl-103", "market://details?id=com.parkingdrive3d.harbour"},
    {"pl-104", "market://details?id=com.parkingdrive3d.taxirush"},
    {"pl-105", "market://details?id=com.parkingdrive3d.desertrally"},
}};

/// A value as the promotion settings keep it: wrapped in a quotation mark at either end.
std::string wrapped(const std::string& value) {
    return "\"" + value + "\"";
}

}  // namespace

void buildExitAds(const std::array<engine::Image*, Exit_Ads::kPromotions>& pictures) {
    engine::GameObject::create(std::string(Sprite_Saver::typeName))->addComponent<Sprite_Saver>();
    auto* exitAds = engine::GameObject::create(std::string(Exit_Ads::typeName))->addComponent<Exit_Ads>();
    const OnlineSettings& online = context(exitAds->engine()).online;
    exitAds->phpURLUserData = serviceUrl(online.serverUrl, "/promo/userdata");
    exitAds->UrlGetCampaign = serviceUrl(online.serverUrl, "/promo/campaign");
    exitAds->UrlGetClickCount = serviceUrl(online.serverUrl, "/promo/click");
    exitAds->gameid = "parking3d";
    exitAds->apiKey = online.apiKey;
    // These arrays give the numbered fields an index. Each holds five pointers while the loop runs
    // over kPromotions, so the table and the four arrays must keep the same length.
    std::string* creatives[] = {&exitAds->Creativeid_1, &exitAds->Creativeid_2, &exitAds->Creativeid_3,
                                &exitAds->Creativeid_4, &exitAds->Creativeid_5};
    std::string* urls[] = {&exitAds->imageurl1, &exitAds->imageurl2, &exitAds->imageurl3, &exitAds->imageurl4,
                           &exitAds->imageurl5};
    std::string* links[] = {&exitAds->imageLinkUrl1, &exitAds->imageLinkUrl2, &exitAds->imageLinkUrl3,
                            &exitAds->imageLinkUrl4, &exitAds->imageLinkUrl5};
    engine::Ref<engine::Image>* images[] = {&exitAds->adsImg1, &exitAds->adsImg2, &exitAds->adsImg3,
                                            &exitAds->adsImg4, &exitAds->adsImg5};
    for (size_t i = 0; i < kPromotions.size(); ++i) {
        const std::string creative = kPromotions[i].creative;
        *creatives[i] = wrapped(creative);
        // For pl-101 the path is /promo/creatives/pl-101.png. An empty address stays empty:
        // wrapping it would give two quotation marks, a string that no longer tests as empty.
        const std::string url = serviceUrl(online.serverUrl, "/promo/creatives/" + creative + ".png");
        *urls[i] = url.empty() ? "" : wrapped(url);
        *links[i] = wrapped(kPromotions[i].link);
        *images[i] = pictures[i];
    }
}

}  // namespace game::menu_scene
