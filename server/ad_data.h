#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/server_data.h"
#include "server/sqlite_db.h"

namespace server {

/// The ad networks the ad service answers for.
inline constexpr const char* kAdNetworks[] = {"admob", "audience", "unity"};
bool isAdNetwork(const std::string& network);
/// "interstitial" or "rewarded".
bool isAdFormat(const std::string& format);

/// How one ad unit of a network answers; the unit "*" is the network's default for units not listed.
struct AdUnit {
    std::string network, unit;
    /// 0 to 1: the share of requests that get an ad.
    double fillRate = 1.0;
    /// Waited before the answer, 0 to kMaxAdDelayMs.
    std::int64_t delayMs = 0;
    /// An HTTP status of 400 or more answered instead of an ad; 0 for none.
    int errorStatus = 0;
    /// The format this unit serves when the request does not say (placements that only the server knows).
    std::optional<std::string> format;
};
inline constexpr std::int64_t kMaxAdDelayMs = 30000;

/// Changes a unit by named text values: "fill" (0 to 1), "delay_ms", "error" (0 or an HTTP status) and
/// "format" (empty for none); throws std::invalid_argument for an unknown name or a value that is no number.
void applyUnitSettings(AdUnit& unit, const std::map<std::string, std::string>& values);

/// A decimal number given as text; throws std::invalid_argument naming `name` when the text is no number.
double decimalNumber(const std::string& name, const std::string& text);

/// A picture ad or video the service fills with.
struct AdCreative {
    std::string id, format, title, link;
    /// A video's length; interstitials 0.
    int seconds = 0;
};

/// One served ad: what a request was answered with.
struct ServedAd {
    std::int64_t id = 0;
    AdCreative creative;
};

/// Why a request got no ad.
enum class NoFill { None, Random, FrequencyCap, NoCreative };

struct AdAnswer {
    std::optional<ServedAd> ad;
    NoFill reason = NoFill::None;
    int errorStatus = 0;
    std::int64_t delayMs = 0;
};

struct AdStats {
    std::int64_t requests = 0, fills = 0, impressions = 0, clicks = 0, completions = 0;
};

/// The ad service's data in the server's SQLite file: units with their fill rates, delays and errors, the
/// creatives, every served ad and every impression, click and completed view as a committed row.
class AdData {
public:
    explicit AdData(const std::string& path);

    /// Answers one ad request; `draw` is a number in [0, 1) that decides a random fill.
    AdAnswer request(const std::string& network, const std::string& unit,
                     const std::optional<std::string>& format, const std::string& device, double draw);
    /// Records "impression", "click" or "complete" of a served ad once; false for an unknown ad.
    bool record(std::int64_t adId, const std::string& event);

    std::vector<AdUnit> units();
    /// The unit's settings: its own row, else its network's default "*", else fill always.
    AdUnit unitFor(const std::string& network, const std::string& unit);
    /// Adds or replaces a unit; throws std::invalid_argument for values out of range.
    void setUnit(const AdUnit& unit);
    bool removeUnit(const std::string& network, const std::string& unit);
    /// Seconds after an interstitial was shown on a device during which it gets no other interstitial.
    double frequencyCapSeconds();
    void setFrequencyCapSeconds(double seconds);
    std::vector<AdCreative> creatives();
    std::optional<Picture> creativePicture(const std::string& creativeId);
    AdStats stats();

private:
    void createSchema();
    void seed();
    bool capped(const std::string& device);
    std::optional<AdCreative> pickCreative(const std::string& format);

    SqliteDb db_;
};

}  // namespace server
