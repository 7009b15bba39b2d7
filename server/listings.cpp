/*
 * Builds JSON documents out of the rows ServerData reads from its database. Game members and the
 * status are stored as JSON text, so they are parsed back into values here and not printed as
 * quoted strings. Campaign and click data are plain text and numbers and go in as they are.
 */
#include "server/listings.h"

namespace server {

nlohmann::json gamesListing(ServerData& data) {
    nlohmann::json games = nlohmann::json::array();
    // An absent member is listed as null, whereas appdataAnswer leaves it out; a stored JSON null
    // therefore looks the same as an absent member in this listing.
    auto value = [](const std::optional<std::string>& json) {
        return json ? nlohmann::json::parse(*json) : nlohmann::json();
    };
    for (const GameEntry& g : data.games())
        games.push_back({{"id", g.id},
                         {"token_no", value(g.token)},
                         {"name", value(g.name)},
                         {"start_ad", value(g.startAd)},
                         {"web_link", value(g.webLink)}});
    return {{"status", nlohmann::json::parse(data.status())}, {"games", games}};
}

nlohmann::json campaignsListing(ServerData& data) {
    nlohmann::json campaigns = nlohmann::json::array();
    for (const Campaign& c : data.campaigns()) {
        nlohmann::json creatives = nlohmann::json::array();
        for (const Creative& creative : c.creatives)
            creatives.push_back({{"creativeId", creative.id},
                                 {"slot", creative.slot},
                                 {"title", creative.title},
                                 {"link", creative.link}});
        campaigns.push_back({{"gameId", c.gameId}, {"name", c.name}, {"creatives", creatives}});
    }
    return {{"campaigns", campaigns}};
}

nlohmann::json statsListing(ServerData& data) {
    Stats s = data.stats();
    // Starting from an empty object makes a database without clicks print {} and not null.
    nlohmann::json clicks = nlohmann::json::object();
    for (const auto& [creative, count] : data.clicksByCreative()) clicks[creative] = count;
    return {{"registrations", s.registrations},
            {"deviceReports", s.deviceReports},
            {"clicks", s.clicks},
            {"clicksByCreative", clicks}};
}

}  // namespace server
