/*
 * Serves the admin endpoints for games, the status value, campaigns, creatives and statistics. A
 * request passes the token check, then form reading where the route takes a form, then a handler
 * that changes ServerData and in most cases answers with the fresh listing. The token check is
 * shared with the ad routes. Handlers refer to the data and settings without owning them, so both
 * must live as long as the server.
 */
#include <algorithm>

#include "server/http_reply.h"
#include "server/listings.h"
#include "server/routes.h"

namespace server {
namespace {

// Compares without leaving the position of the first difference in the time it takes.
bool sameSecret(const std::string& given, const std::string& expected) {
    // A length mismatch is noted up front, since the loop alone would miss it: "abcabc" against
    // "abc" wraps around and matches at each position.
    unsigned char difference = given.size() == expected.size() ? 0 : 1;
    // Differences are gathered with OR and the loop has no early exit. The index wraps at the
    // expected length, and the minimum of 1 avoids a division by zero when that length is 0.
    for (size_t i = 0; i < given.size(); ++i)
        difference |=
            static_cast<unsigned char>(given[i] ^ expected[i % std::max<size_t>(expected.size(), 1)]);
    return difference == 0;
}

void addGame(ServerData& data, const FormFields& form, httplib::Response& res) {
    FormFields fields = form;
    auto token = fields.required("token");
    auto name = fields.required("name");
    if (!formComplete(fields, res)) return;
    // Entries hold JSON text, so token and name are dumped as quoted strings: Drive becomes
    // "Drive" with its quotes. start_ad and web_link are already JSON in the form and pass through
    // unchanged, with true when left out.
    GameEntry entry{0, nlohmann::json(*token).dump(), nlohmann::json(*name).dump(),
                    form.optional("start_ad").value_or("true"), form.optional("web_link").value_or("true")};
    change(res, [&] { replyJson(res, 200, {{"status", 200}, {"id", data.addGame(entry)}}); });
}

void setGame(ServerData& data, std::int64_t id, const FormFields& form, httplib::Response& res) {
    change(res, [&] {
        // An empty form value is passed on as no value, the same call the command line makes for
        // unset. The first field that finds no entry ends the loop with a 404.
        for (const auto& [field, json] : form.values)
            if (!data.setGameField(id, field, json.empty() ? std::nullopt : std::optional(json)))
                return replyProblem(res, 404, "no game entry " + std::to_string(id));
        replyJson(res, 200, gamesListing(data));
    });
}

void setCreative(ServerData& data, const std::string& id, FormFields form, httplib::Response& res) {
    auto game = form.required("game_id");
    auto slot = form.required("slot");
    auto title = form.required("title");
    auto link = form.required("link");
    if (!formComplete(form, res)) return;
    // Exactly one character from 1 to 5 gets through, so "0" and "10" are refused. The subtraction
    // of '0' below relies on this: '3' becomes 3.
    if (slot->size() != 1 || (*slot)[0] < '1' || (*slot)[0] > '5')
        return replyProblem(res, 400, "slot must be 1 to 5");
    change(res, [&] {
        data.setCreative({id, *game, (*slot)[0] - '0', *title, *link}, std::nullopt);
        replyJson(res, 200, campaignsListing(data));
    });
}

}  // namespace

// On false the reply has already been written, so a caller must return without touching it. With
// no token configured the answer is 403 whatever the header says; a missing Bearer header gives
// 401 and a wrong token 403.
bool authorized(const ServiceSettings& settings, const httplib::Request& req, httplib::Response& res) {
    if (!settings.adminToken) {
        replyProblem(res, 403, "admin endpoints are off: the server has no admin token");
        return false;
    }
    const std::string header = req.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    // Searching backwards from position 0 can match only at the start, so this tests whether the
    // header begins with the prefix, with exact case and one space.
    if (header.rfind(prefix, 0) != 0) {
        res.set_header("WWW-Authenticate", "Bearer");
        replyProblem(res, 401, "an Authorization: Bearer token is required");
        return false;
    }
    if (!sameSecret(header.substr(prefix.size()), *settings.adminToken)) {
        replyProblem(res, 403, "wrong admin token");
        return false;
    }
    return true;
}

void addAdminRoutes(httplib::Server& http, ServerData& data, const ServiceSettings& settings) {
    using Req = const httplib::Request&;
    using Res = httplib::Response&;
    // Every admin handler checks the token first, then reads its form (if it takes one).
    auto guarded = [&settings](auto handler) {
        // The handler is copied into the returned function, which outlives this call; the settings
        // are held by reference.
        return [&settings, handler](Req req, Res res) {
            if (authorized(settings, req, res)) handler(req, res);
        };
    };
    // Building on guarded keeps the order fixed: a request that fails the token check never has
    // its form read.
    auto withForm = [guarded](auto handler) {
        return guarded([handler](Req req, Res res) {
            if (auto form = readForm(req, res)) handler(req, *form, res);
        });
    };
    http.Get("/admin/games", guarded([&data](Req, Res res) { replyJson(res, 200, gamesListing(data)); }));
    http.Post("/admin/games",
              withForm([&data](Req, const FormFields& form, Res res) { addGame(data, form, res); }));
    // The pattern admits at most 18 digits, so the id fits std::stoll without overflow; the delete
    // route relies on the same limit.
    http.Post(R"(/admin/games/(\d{1,18}))", withForm([&data](Req req, const FormFields& form, Res res) {
                  setGame(data, std::stoll(req.matches[1]), form, res);
              }));
    http.Delete(R"(/admin/games/(\d{1,18}))", guarded([&data](Req req, Res res) {
                    if (!data.removeGame(std::stoll(req.matches[1])))
                        return replyProblem(res, 404, "no such game entry");
                    replyJson(res, 200, gamesListing(data));
                }));
    http.Post("/admin/status", withForm([&data](Req, const FormFields& form, Res res) {
                  FormFields fields = form;
                  auto status = fields.required("status");
                  if (!formComplete(fields, res)) return;
                  change(res, [&] {
                      data.setStatus(*status);
                      replyJson(res, 200, gamesListing(data));
                  });
              }));
    http.Get("/admin/campaigns",
             guarded([&data](Req, Res res) { replyJson(res, 200, campaignsListing(data)); }));
    http.Post("/admin/campaigns", withForm([&data](Req, const FormFields& form, Res res) {
                  FormFields fields = form;
                  auto game = fields.required("game_id");
                  auto name = fields.required("name");
                  if (!formComplete(fields, res)) return;
                  data.addCampaign(*game, *name);
                  replyJson(res, 200, campaignsListing(data));
              }));
    // The id may hold letters, digits, dots, underscores and dashes but no slash, so it stays one
    // path segment of up to 64 characters.
    http.Post(R"(/admin/creatives/([A-Za-z0-9_.-]{1,64}))",
              withForm([&data](Req req, const FormFields& form, Res res) {
                  setCreative(data, req.matches[1], form, res);
              }));
    http.Get("/admin/stats", guarded([&data](Req, Res res) { replyJson(res, 200, statsListing(data)); }));
}

}  // namespace server
