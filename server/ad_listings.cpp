/*
 * Builds the JSON view of the ad service by asking AdData in separate calls for its units,
 * creatives, counts and frequency cap.
 */
#include "server/ad_listings.h"

namespace server {

nlohmann::json adsListing(AdData& ads) {
    nlohmann::json units = nlohmann::json::array();
    // A unit with no format of its own gets JSON null, so each unit object carries the same six
    // keys.
    for (const AdUnit& u : ads.units())
        units.push_back({{"network", u.network},
                         {"unit", u.unit},
                         {"fill", u.fillRate},
                         {"delayMs", u.delayMs},
                         {"error", u.errorStatus},
                         {"format", u.format ? nlohmann::json(*u.format) : nlohmann::json()}});
    nlohmann::json creatives = nlohmann::json::array();
    for (const AdCreative& c : ads.creatives())
        creatives.push_back({{"creativeId", c.id},
                             {"format", c.format},
                             {"title", c.title},
                             {"link", c.link},
                             {"seconds", c.seconds}});
    // One stats call fills all five counts below, so they come from the same AdStats value.
    AdStats s = ads.stats();
    return {{"units", units},
            {"frequencyCapSeconds", ads.frequencyCapSeconds()},
            {"creatives", creatives},
            {"counts",
             {{"requests", s.requests},
              {"fills", s.fills},
              {"impressions", s.impressions},
              {"clicks", s.clicks},
              {"completions", s.completions}}}};
}

}  // namespace server
