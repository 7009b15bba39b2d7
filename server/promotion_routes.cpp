/*
 * Serves the promotion endpoints: device reports, a game's campaign, clicks and the creatives'
 * pictures. The POST handlers share one path: readForm parses the body, required collects the
 * fields, and formComplete answers 400 if one is missing, before any optional is dereferenced.
 * Only then are values checked and ServerData read or changed. A campaign answer gives the client
 * the creative ids and image paths that it uses in the later click and picture requests.
 */
#include <algorithm>
#include <cctype>

#include "server/http_reply.h"
#include "server/routes.h"

namespace server {
namespace {

// Empty text fails, though all_of alone would accept it. The cast to unsigned char is required
// because the ctype functions are undefined for negative values, which a plain char can hold for
// bytes above 127.
bool allOf(const std::string& text, int (*test)(int)) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

// Uppercase hexadecimal digits are refused, so the later comparison with the configured key needs
// no case folding.
bool isApiKeyShape(const std::string& key) {
    return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

nlohmann::json campaignJson(const Campaign& campaign) {
    nlohmann::json creatives = nlohmann::json::array();
    for (const Creative& c : campaign.creatives)
        creatives.push_back({{"creativeId", c.id},
                             {"slot", c.slot},
                             {"title", c.title},
                             {"image", "/promo/creatives/" + c.id + ".png"},
                             {"link", c.link}});
    return {{"status", 200}, {"gameId", campaign.gameId}, {"name", campaign.name}, {"creatives", creatives}};
}

void userData(ServerData& data, const ServiceSettings& settings, const httplib::Request& req,
              httplib::Response& res) {
    auto form = readForm(req, res);
    if (!form) return;
    auto key = form->required("apiKey");
    DeviceReport report;
    auto deviceId = form->required("deviceId");
    auto deviceName = form->required("deviceName");
    auto ram = form->required("ramSize");
    auto os = form->required("osVersion");
    auto userType = form->required("userType");
    if (!formComplete(*form, res)) return;
    // The shape is tested before the configured key, so a malformed key gets 400 and a well-formed
    // but wrong one gets 403. With no key configured, the shape is the only test.
    if (!isApiKeyShape(*key))
        return replyProblem(res, 400, "apiKey must be 32 lowercase hexadecimal characters");
    if (settings.apiKey && *key != *settings.apiKey) return replyProblem(res, 403, "unknown apiKey");
    // Nine digits at most keep the value within 999999999, so the stoll call below can neither
    // overflow nor meet a character it cannot read.
    if (!allOf(*ram, isdigit) || ram->size() > 9)
        return replyProblem(res, 400, "ramSize must be decimal digits");
    if (!allOf(*userType, isdigit) || userType->size() > 3)
        return replyProblem(res, 400, "userType must be a number");
    data.addDeviceReport({*deviceId, *deviceName, *os, *userType, std::stoll(*ram)});
    replyJson(res, 200, {{"status", 200}, {"message", "device recorded"}});
}

void campaignRequest(ServerData& data, const httplib::Request& req, httplib::Response& res) {
    auto form = readForm(req, res);
    if (!form) return;
    auto gameId = form->required("gameId");
    auto from = form->required("requestFrom");
    if (!formComplete(*form, res)) return;
    auto campaign = data.campaign(*gameId);
    // A campaign without creatives is answered like an unknown game, so a 200 answer carries at
    // least one creative.
    if (!campaign || campaign->creatives.empty()) return replyProblem(res, 404, "no campaign for this game");
    replyJson(res, 200, campaignJson(*campaign));
}

void click(ServerData& data, const httplib::Request& req, httplib::Response& res) {
    auto form = readForm(req, res);
    if (!form) return;
    auto creative = form->required("creativeId");
    auto from = form->required("requestFrom");
    if (!formComplete(*form, res)) return;
    // addClick records nothing and returns false when no creative has this id.
    if (!data.addClick(*creative, *from)) return replyProblem(res, 404, "unknown creative");
    replyJson(res, 200, {{"status", 200}, {"message", "click recorded"}});
}

}  // namespace

// The handlers keep references to data and settings, so both must outlive the server.
void addPromotionRoutes(httplib::Server& http, ServerData& data, const ServiceSettings& settings) {
    http.Post("/promo/userdata", [&data, &settings](const httplib::Request& req, httplib::Response& res) {
        userData(data, settings, req, res);
    });
    http.Post("/promo/campaign", [&data](const httplib::Request& req, httplib::Response& res) {
        campaignRequest(data, req, res);
    });
    http.Post("/promo/click",
              [&data](const httplib::Request& req, httplib::Response& res) { click(data, req, res); });
    // The id in the path is 1 to 64 letters, digits, '_', '.' or '-'; a slash cannot match. For
    // /promo/creatives/pl-101.png the captured id is pl-101.
    http.Get(R"(/promo/creatives/([A-Za-z0-9_.-]{1,64})\.png)",
             [&data](const httplib::Request& req, httplib::Response& res) {
                 auto picture = data.creativePicture(req.matches[1]);
                 if (!picture) return replyProblem(res, 404, "unknown creative");
                 res.set_content(reinterpret_cast<const char*>(picture->bytes.data()), picture->bytes.size(),
                                 picture->mediaType.c_str());
             });
}

}  // namespace server
