/*
 * Puts the ad service on HTTP: a client posts a request for an ad, then posts what happened to it
 * under the adId it was given, and fetches its picture by creative id. Handlers check the form
 * fields first, so AdData sees a known network and a known format. The admin routes check the
 * token before they read the form and answer with the full listing. The handlers hold references
 * to the AdData and the settings, so both must outlive the server.
 */
#include <chrono>
#include <random>
#include <thread>

#include "server/ad_listings.h"
#include "server/http_reply.h"
#include "server/routes.h"

namespace server {
namespace {

using Req = const httplib::Request&;
using Res = httplib::Response&;

// Each thread seeds its own generator on first use, so concurrent requests share no generator
// state and need no lock.
double randomDraw() {
    thread_local std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

const char* noFillReason(NoFill reason) {
    switch (reason) {
        case NoFill::FrequencyCap:
            return "frequency cap";
        case NoFill::NoCreative:
            return "no creative";
        default:
            return "no fill";
    }
}

// The image path must fit the picture route in addAdRoutes: id ad-201 gives
// /ads/creatives/ad-201.png, and that route hands ad-201 back to creativePicture.
nlohmann::json adJson(const ServedAd& served) {
    const AdCreative& c = served.creative;
    return {{"adId", served.id},
            {"creativeId", c.id},
            {"format", c.format},
            {"title", c.title},
            {"link", c.link},
            {"seconds", c.seconds},
            {"image", "/ads/creatives/" + c.id + ".png"}};
}

void adRequest(AdData& ads, Req req, Res res) {
    auto form = readForm(req, res);
    if (!form) return;
    auto network = form->required("network");
    auto unit = form->required("unit");
    auto device = form->required("device");
    if (!formComplete(*form, res)) return;
    auto format = form->optional("format");
    // An empty format counts as not given, which leaves the choice to the unit's own format.
    if (format && format->empty()) format.reset();
    if (!isAdNetwork(*network)) return replyProblem(res, 400, "unknown network \"" + *network + "\"");
    if (format && !isAdFormat(*format))
        return replyProblem(res, 400, "format must be interstitial or rewarded");
    AdAnswer answer = ads.request(*network, *unit, format, *device, randomDraw());
    // A slow network is played by waiting here, in this request's own worker.
    if (answer.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
    // The status is looked at after the wait, so a unit with both a delay and an error fails late.
    // Zero falls through to the ad.
    if (answer.errorStatus) return replyProblem(res, answer.errorStatus, "ad service error");
    // Getting no ad is a normal 200 answer; the client tells it apart by the fill field.
    if (!answer.ad)
        return replyJson(res, 200,
                         {{"status", 200}, {"fill", false}, {"reason", noFillReason(answer.reason)}});
    replyJson(res, 200, {{"status", 200}, {"fill", true}, {"ad", adJson(*answer.ad)}});
}

void adEvent(AdData& ads, Req req, Res res) {
    auto form = readForm(req, res);
    if (!form) return;
    auto adId = form->required("adId");
    auto event = form->required("event");
    if (!formComplete(*form, res)) return;
    // Eighteen digits are at most 999999999999999999, which fits a 64-bit integer, so std::stoll
    // below cannot overflow.
    if (adId->size() > 18 || adId->find_first_not_of("0123456789") != std::string::npos)
        return replyProblem(res, 400, "adId must be decimal digits");
    if (*event != "impression" && *event != "click" && *event != "complete")
        return replyProblem(res, 400, "event must be impression, click or complete");
    if (!ads.record(std::stoll(*adId), *event)) return replyProblem(res, 404, "unknown ad");
    replyJson(res, 200, {{"status", 200}, {"message", *event + " recorded"}});
}

void setUnit(AdData& ads, FormFields form, Res res) {
    auto network = form.required("network");
    auto unit = form.required("unit");
    if (!formComplete(form, res)) return;
    std::map<std::string, std::string> values = form.values;
    // applyUnitSettings throws for names it does not know, so the two fields that only identify
    // the unit must go first.
    values.erase("network");
    values.erase("unit");
    change(res, [&] {
        // unitFor may answer with the network's "*" row, so network and unit are overwritten
        // before saving. Posting fill 0.5 for an unlisted unit thus keeps the default's delay and
        // stores a row for that unit, leaving "*" as it was.
        AdUnit settings = ads.unitFor(*network, *unit);
        settings.network = *network;
        settings.unit = *unit;
        applyUnitSettings(settings, values);
        ads.setUnit(settings);
        replyJson(res, 200, adsListing(ads));
    });
}

}  // namespace

void addAdRoutes(httplib::Server& http, AdData& ads, const ServiceSettings& settings) {
    http.Post("/ads/request", [&ads](Req req, Res res) { adRequest(ads, req, res); });
    http.Post("/ads/event", [&ads](Req req, Res res) { adEvent(ads, req, res); });
    http.Get(R"(/ads/creatives/([A-Za-z0-9_.-]{1,64})\.png)", [&ads](Req req, Res res) {
        auto picture = ads.creativePicture(req.matches[1]);
        if (!picture) return replyProblem(res, 404, "unknown creative");
        res.set_content(reinterpret_cast<const char*>(picture->bytes.data()), picture->bytes.size(),
                        picture->mediaType.c_str());
    });
    // The returned handler keeps its own copy of the wrapped one, because it is called long after
    // this function has returned.
    auto withForm = [&settings](auto handler) {
        return [&settings, handler](Req req, Res res) {
            if (!authorized(settings, req, res)) return;
            if (auto form = readForm(req, res)) handler(*form, res);
        };
    };
    http.Get("/admin/ads", [&ads, &settings](Req req, Res res) {
        if (authorized(settings, req, res)) replyJson(res, 200, adsListing(ads));
    });
    http.Post("/admin/ads/units",
              withForm([&ads](const FormFields& form, Res res) { setUnit(ads, form, res); }));
    http.Post("/admin/ads/cap", withForm([&ads](const FormFields& form, Res res) {
                  FormFields fields = form;
                  auto seconds = fields.required("seconds");
                  if (!formComplete(fields, res)) return;
                  change(res, [&] {
                      ads.setFrequencyCapSeconds(decimalNumber("seconds", *seconds));
                      replyJson(res, 200, adsListing(ads));
                  });
              }));
}

}  // namespace server
