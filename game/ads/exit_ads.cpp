/*
 * Reports the device to a promotion server and fills five image slots and a shared cache with
 * promotion pictures. start launches visit, which draws what the cache holds, posts the device
 * form and then launches campaignStep. That step ends early when the cache's s1 is set; otherwise
 * it starts one downloadPicture for each non-empty address, and downloading_ counts those still
 * running. Promotions are numbered 1 to 5 in calls and 0 to 4 in the tables. GetClickCount posts a
 * click separately, for the promotion named by the component that visit found.
 */
#include "game/ads/exit_ads.h"

#include <utility>

#include "game/ads/downloaded_picture.h"
#include "game/ads/sprite_saver.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/web/web_request.h"

namespace game {
namespace {

using Setting = std::string Exit_Ads::*;
// Pairs a setting's registered name with its member, so that registration, unwrapping and logging
// can loop over the promotions.
struct NamedSetting {
    const char* name;
    Setting member;
};
// The position is the promotion: entry 0 belongs to number 1. This table and the three below must
// keep the same order, or a promotion would get another one's link, picture or click identifier.
constexpr NamedSetting kCreatives[] = {{"Creativeid_1", &Exit_Ads::Creativeid_1},
                                       {"Creativeid_2", &Exit_Ads::Creativeid_2},
                                       {"Creativeid_3", &Exit_Ads::Creativeid_3},
                                       {"Creativeid_4", &Exit_Ads::Creativeid_4},
                                       {"Creativeid_5", &Exit_Ads::Creativeid_5}};
constexpr NamedSetting kLinks[] = {{"imageLinkUrl1", &Exit_Ads::imageLinkUrl1},
                                   {"imageLinkUrl2", &Exit_Ads::imageLinkUrl2},
                                   {"imageLinkUrl3", &Exit_Ads::imageLinkUrl3},
                                   {"imageLinkUrl4", &Exit_Ads::imageLinkUrl4},
                                   {"imageLinkUrl5", &Exit_Ads::imageLinkUrl5}};
constexpr NamedSetting kPictureUrls[] = {{"imageurl1", &Exit_Ads::imageurl1},
                                         {"imageurl2", &Exit_Ads::imageurl2},
                                         {"imageurl3", &Exit_Ads::imageurl3},
                                         {"imageurl4", &Exit_Ads::imageurl4},
                                         {"imageurl5", &Exit_Ads::imageurl5}};
constexpr engine::Ref<engine::Image> Exit_Ads::*kImages[] = {&Exit_Ads::adsImg1, &Exit_Ads::adsImg2,
                                                             &Exit_Ads::adsImg3, &Exit_Ads::adsImg4,
                                                             &Exit_Ads::adsImg5};

/// A request succeeded when an answer came with a status below 400; anything else reports an error text.
bool succeeded(const web::WebRequest& request) {
    return request.result() == web::Result::Success;
}

}  // namespace

void Exit_Ads::describe(engine::ClassBuilder<Exit_Ads>& c) {
    c.field("phpURLUserData", &Exit_Ads::phpURLUserData)
        .field("UrlGetCampaign", &Exit_Ads::UrlGetCampaign)
        .field("UrlGetClickCount", &Exit_Ads::UrlGetClickCount)
        .field("gameid", &Exit_Ads::gameid)
        .field("state", &Exit_Ads::state)
        .field("gamemanagerObj", &Exit_Ads::gamemanagerObj)
        .op("GetClickCount", &Exit_Ads::GetClickCount);
    // Inside this list the tables decay to pointers and lose their length, so kPromotions has to
    // bound the inner loop.
    for (const auto* table : {kCreatives, kLinks, kPictureUrls})
        for (int i = 0; i < kPromotions; ++i) c.field(table[i].name, table[i].member);
    for (int i = 0; i < kPromotions; ++i) c.field("adsImg" + std::to_string(i + 1), kImages[i]);
}
PARKING_REGISTER_CLASS(Exit_Ads);

// Can be null; visit, campaignStep and downloadPicture each test the result before using it.
Sprite_Saver* Exit_Ads::cache() const {
    return Sprite_Saver::Instance(engine()).get();
}

void Exit_Ads::start() {
    startRoutine(visit());
}

engine::Routine Exit_Ads::visit() {
    // Cached pictures are drawn before the first request, so a later visit in the same run does
    // not wait for the server to show them.
    if (Sprite_Saver* saver = cache(); saver && saver->s1)
        for (int n = 1; n <= kPromotions; ++n) show(n, saver->picture(n));
    // The search is by interface, but the field holds a Component, hence the cast across; it gives
    // null when nothing implements PromotionChoice, and reportClick copes with that.
    gamemanagerObj = dynamic_cast<engine::Component*>(engine().findObjectOfType<PromotionChoice>(true));
    engine::log("Trying to push user data to server");
    const engine::Device& device = engine().device();
    web::Form form;
    form.addField("apiKey", apiKey);
    form.addField("deviceId", device.uniqueId());
    form.addField("deviceName", device.model());
    form.addField("ramSize", std::to_string(device.memoryMb()));
    form.addField("osVersion", device.operatingSystem());
    form.addField("userType", "1");
    web::WebRequest request = web::WebRequest::post(phpURLUserData, form);
    co_await request.send(engine());
    if (succeeded(request)) {
        engine::log("No Errors Here ! " + request.text());
        engine::log("gameid" + gameid);
    } else {
        engine::log("Some Errors Here !" + request.error());
    }
    // Reached after success and failure alike: the campaign does not depend on the device report.
    startRoutine(campaignStep());
}

engine::Routine Exit_Ads::campaignStep() {
    web::Form form;
    form.addField("gameId", gameid);
    form.addField("requestFrom", "android");
    Sprite_Saver* saver = cache();
    if (!saver) {
        engine::log("Exit_Ads: there is no promotion cache; no campaign is asked for");
        co_return;
    }
    if (saver->s1) {
        // This run's pictures are there; the creatives still need unwrapping for the click report.
        unwrapSettings();
        state = "pictures shown";
        co_return;
    }
    state = "asking for the campaign";
    engine::log("Downloaded Exit Ads");
    web::WebRequest request = web::WebRequest::post(UrlGetCampaign, form);
    co_await request.send(engine());
    if (!succeeded(request)) {
        engine::log("Some Errors Here !" + request.error());
        state = "campaign failed";
        co_return;
    }
    engine::log("No Errors Here---- ! " + request.text());
    // The answer's text is only logged. The links and picture addresses used below come from this
    // component's own settings, so they must be unwrapped before the loops read them.
    unwrapSettings();
    for (int i = 0; i < kPromotions; ++i)
        if (const std::string& link = this->*kLinks[i].member; !link.empty()) {
            // An empty setting never gets here, so it leaves the cache's link for that number
            // untouched.
            saver->link(i + 1) = link;
            engine::log(std::string(kLinks[i].name) + link);
        }
    state = "downloading pictures";
    for (int i = 0; i < kPromotions; ++i)
        if (const std::string& url = this->*kPictureUrls[i].member; !url.empty()) {
            engine::log(url);
            // Counted before the routine starts, so that the decrement at its end always has its
            // increment behind it.
            ++downloading_;
            startRoutine(downloadPicture(i + 1, url));
        }
    // With no address set, no download will run to change the state, so it is done here.
    if (downloading_ == 0) state = "pictures shown";
}

void Exit_Ads::unwrapSettings() {
    // A second pass would cut into the value itself: a quoted abc becomes abc the first time and
    // would become b the next.
    if (unwrapped_) return;
    unwrapped_ = true;
    for (const auto* table : {kCreatives, kLinks, kPictureUrls})
        for (int i = 0; i < kPromotions; ++i) {
            std::string& value = this->*table[i].member;
            // An unset value stays empty and does not cause the message about being too short.
            if (value.empty()) continue;
            if (value.size() < 2)
                engine::log("Exit_Ads: " + std::string(table[i].name) + " '" + value +
                            "' is too short to unwrap; it is not used");
            // Drops the first and last character, whatever they are: a quoted 42 has four
            // characters and keeps substr(1, 2), which is 42. Two characters leave an empty
            // string, which is then skipped like an unset one.
            value = value.size() < 2 ? std::string() : value.substr(1, value.size() - 2);
        }
}

// The address is taken by value because the routine can outlive the statement that started it; a
// reference would have to stay valid across the wait.
engine::Routine Exit_Ads::downloadPicture(int number, std::string url) {
    web::WebRequest request = web::WebRequest::getTexture(std::move(url));
    co_await request.send(engine());
    const std::string problem = pictureProblem(request);
    if (!problem.empty())
        engine::log("Exit_Ads: picture " + std::to_string(number) + " did not download: " + problem);
    // Stored even when it failed: it is not fetched again this run.
    const auto picture = wholePicture(request);
    // After a failure this sprite wraps the 1x1 placeholder, which show recognises by its size on
    // a later visit and does not draw.
    if (Sprite_Saver* saver = cache()) saver->picture(number) = picture;
    if (problem.empty()) show(number, picture);
    // Failed downloads count too. Whichever routine brings the count to 0 ends the visit, so the
    // pictures may finish in any order.
    if (--downloading_ == 0) state = "pictures shown";
}

void Exit_Ads::show(int number, const std::shared_ptr<const engine::Sprite>& picture) {
    // The number must be 1 to 5, since it indexes the table without a check; an image that is not
    // assigned is skipped.
    engine::Image* image = (this->*kImages[number - 1]).get();
    if (!image) return;
    // A picture that did not arrive leaves the prompt's own picture in place; no picture clears the image.
    if (picture && isPlaceholder(*picture->texture)) return;
    image->picture = picture;
    // A null picture also switches the image off, so that no blank rectangle is drawn.
    image->setEnabled(picture != nullptr);
}

void Exit_Ads::GetClickCount() {
    startRoutine(reportClick());
}

engine::Routine Exit_Ads::reportClick() {
    const auto* choice = dynamic_cast<const PromotionChoice*>(gamemanagerObj.get());
    // 0 stands for no choice and falls outside the range tested below.
    const int rang = choice ? choice->chosenPromotion() : 0;
    web::Form form;
    // The test keeps the table index valid: 3 reads entry 2, while 0 or 6 reads nothing and the
    // request goes out with an empty form.
    if (rang >= 1 && rang <= kPromotions) {
        form.addField("creativeId", this->*kCreatives[rang - 1].member);
        form.addField("requestFrom", "android");
    }
    web::WebRequest request = web::WebRequest::post(UrlGetClickCount, form);
    co_await request.send(engine());
    if (succeeded(request))
        engine::log("No Errors Here click ! " + request.text());
    else
        engine::log("Some Errors Here click !" + request.error());
}

}  // namespace game
