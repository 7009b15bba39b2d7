/*
 * Loads one ad in steps driven by poll(): it posts the request, reads the JSON answer, fetches the
 * picture and ends loaded, failed or cancelled. request_ carries first the question and then the
 * picture, and state_ tells poll() which of the two has finished.
 */
#include "platform/ads/ad_load.h"

#include <nlohmann/json.hpp>

#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/web/form.h"

namespace ads {

// Any other format gives an empty string; start() leaves the field out for ServerChosen, so that
// empty name is not sent.
const char* formatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        default:
            return "";
    }
}

AdLoad::AdLoad(engine::Engine& engine, std::string serverAddress, std::string network, std::string unit,
               AdFormat format)
    : engine_(engine), server_(std::move(serverAddress)) {
    ad_.network = std::move(network);
    ad_.unit = std::move(unit);
    ad_.format = format;
}

// With no server or no unit the load fails before a request exists, and poll() then has nothing to
// wait for.
void AdLoad::start() {
    if (server_.empty()) return fail("no ad server is set");
    if (ad_.unit.empty()) return fail("no ad unit id");
    web::Form form;
    form.addField("network", ad_.network);
    form.addField("unit", ad_.unit);
    form.addField("device", engine_.device().uniqueId());
    if (ad_.format != AdFormat::ServerChosen) form.addField("format", formatName(ad_.format));
    request_ = web::WebRequest::post(server_ + "/ads/request", form);
    request_->send(engine_);
}

void AdLoad::cancel() {
    if (finished()) return;
    // Without this, a load cancelled before its first poll would still be started by it.
    started_ = true;
    state_ = State::Cancelled;
    request_.reset();
}

// The request is made at the frame's end, with the other loads asked for in the frame: a show request that
// passes every wrapper of a chain stays cheap for the screen that made it.
void AdLoad::poll() {
    if (!started_) {
        started_ = true;
        start();
    }
    if (finished() || !request_ || !request_->isDone()) return;
    if (request_->isNetworkError()) return fail(request_->error());
    if (request_->isHttpError())
        return fail("ad service answered " + std::to_string(request_->responseCode()));
    // While asking, the finished request holds the server's answer; after this line it holds the
    // picture.
    if (state_ == State::Asking) return readAnswer();
    if (request_->texture()->width() <= 1) return fail("the ad's picture did not decode");
    std::shared_ptr<const engine::Texture> texture = request_->texture();
    ad_.picture = engine::Sprite::create(
        texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
        {0.5f, 0.5f});
    state_ = State::Loaded;
    request_.reset();
}

void AdLoad::readAnswer() {
    // The last argument turns exceptions off: a broken body comes back as a discarded value, which
    // the is_object() test below refuses.
    nlohmann::json answer = nlohmann::json::parse(request_->text(), nullptr, false);
    if (!answer.is_object() || !answer.value("fill", false)) {
        std::string reason = answer.is_object() ? answer.value("reason", "no fill") : "a bad answer";
        return fail(reason);
    }
    // If the key is absent, this adds a null, which the next test turns away.
    const nlohmann::json& ad = answer["ad"];
    if (!ad.is_object() || !ad.value("adId", nlohmann::json()).is_number_integer() ||
        !ad.value("image", nlohmann::json()).is_string())
        return fail("a bad answer");
    // Pictures come from the ad service itself, never from an address an answer names.
    const std::string image = ad["image"].get<std::string>();
    // The path is appended to server_, so it must begin with a slash; the empty test comes first
    // because image[0] is read next.
    if (image.empty() || image[0] != '/') return fail("a bad answer");
    ad_.adId = ad["adId"].get<std::int64_t>();
    ad_.creativeId = ad.value("creativeId", "");
    ad_.title = ad.value("title", "");
    ad_.link = ad.value("link", "");
    ad_.seconds = ad.value("seconds", 0.0f);
    // Anything but "rewarded", an absent format included, counts as interstitial.
    ad_.format = ad.value("format", "") == "rewarded" ? AdFormat::Rewarded : AdFormat::Interstitial;
    // State and request change together, so that poll() does not read the picture as an answer.
    state_ = State::Fetching;
    request_ = web::WebRequest::getTexture(server_ + image);
    request_->send(engine_);
}

void AdLoad::fail(std::string error) {
    error_ = std::move(error);
    state_ = State::Failed;
    request_.reset();
}

}  // namespace ads
