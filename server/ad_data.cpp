/*
 * Keeps ad units, creatives, requests, served ads and their events in a SQLite database, and
 * decides what each ad request gets. Opening it creates the tables and seeds them once. request()
 * looks up the unit's settings, settles on an error, a no-fill reason or a creative, logs the
 * outcome and stores a served ad under an id. record() attaches events to that id, and capped()
 * reads the impressions among them to hold back further interstitials for a device.
 */
#include "server/ad_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "server/ad_seed.h"
#include "server/pictures.h"

namespace server {
namespace {

// Seconds since 1970 with their fraction, as SQLite's clock reads them.
constexpr const char* kNow = "((julianday('now') - 2440587.5) * 86400.0)";

DbValue orNull(const std::optional<std::string>& text) {
    if (!text) return std::monostate{};
    return *text;
}

// Also takes a number held as an integer, for which get_if<double> gives null.
double realAt(const DbRow& row, size_t column) {
    if (const auto* number = std::get_if<double>(&row.at(column))) return *number;
    return static_cast<double>(intAt(row, column));
}

// Relies on the column order id, format, title, link, seconds, which pickCreative() and
// creatives() both select.
AdCreative creativeOf(const DbRow& row) {
    return {textAt(row, 0), textAt(row, 1), textAt(row, 2), textAt(row, 3), static_cast<int>(intAt(row, 4))};
}

AdUnit unitOf(const DbRow& row) {
    AdUnit unit{
        textAt(row, 0), textAt(row, 1), realAt(row, 2), intAt(row, 3), static_cast<int>(intAt(row, 4)),
        std::nullopt};
    if (!isNullAt(row, 5)) unit.format = textAt(row, 5);
    return unit;
}

// unitOf() reads these by position, so the order here and the indexes there must change together.
constexpr const char* kUnitColumns = "network, unit, fill_rate, delay_ms, error_status, format";

}  // namespace

double decimalNumber(const std::string& name, const std::string& text) {
    try {
        size_t used = 0;
        double value = std::stod(text, &used);
        // stod stops at the first character it cannot use, so "1.5x" parses as 1.5 with used 3 of
        // 4 and is refused. "inf" and "nan" parse too and fail isfinite. Empty or out-of-range
        // text throws and ends in the same message below.
        if (used == text.size() && std::isfinite(value)) return value;
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(name + " must be a number: " + text);
}

// Clamping keeps the conversion to an integer in range while leaving bad values bad: an error of
// 2000 becomes 1000 and -5 becomes -1, both of which setUnit() refuses. Fractions are cut, so
// 404.9 becomes 404. Empty format text clears the format. Settings are applied in name order, and
// an exception leaves the earlier ones in place.
void applyUnitSettings(AdUnit& unit, const std::map<std::string, std::string>& values) {
    for (const auto& [name, text] : values) {
        if (name == "fill")
            unit.fillRate = decimalNumber(name, text);
        else if (name == "delay_ms")
            unit.delayMs = static_cast<std::int64_t>(std::clamp(decimalNumber(name, text), -1.0, 1e9));
        else if (name == "error")
            unit.errorStatus = static_cast<int>(std::clamp(decimalNumber(name, text), -1.0, 1000.0));
        else if (name == "format")
            unit.format = text.empty() ? std::nullopt : std::optional(text);
        else
            throw std::invalid_argument("unknown ad unit setting \"" + name +
                                        "\" (fill, delay_ms, error, format)");
    }
}

bool isAdNetwork(const std::string& network) {
    return std::any_of(std::begin(kAdNetworks), std::end(kAdNetworks),
                       [&](const char* known) { return network == known; });
}

bool isAdFormat(const std::string& format) {
    return format == "interstitial" || format == "rewarded";
}

AdData::AdData(const std::string& path) : db_(path) {
    db_.prepareServerFile();
    createSchema();
    // The marker is written in the same transaction as the seed data, so a seed that was cut short
    // is run again at the next opening.
    if (!db_.seeded("ads_seeded")) seed();
}

// Runs at every opening, yet an existing table keeps the columns it has, so an edit here does not
// reach an existing database. The key on (network, unit) carries the upsert in setUnit(), and
// UNIQUE (ad_id, event) the one in record().
void AdData::createSchema() {
    db_.exec(R"sql(
        CREATE TABLE IF NOT EXISTS ad_units (
            network TEXT NOT NULL, unit TEXT NOT NULL, fill_rate REAL NOT NULL, delay_ms INTEGER NOT NULL,
            error_status INTEGER NOT NULL, format TEXT, PRIMARY KEY (network, unit));
        CREATE TABLE IF NOT EXISTS ad_creatives (
            id TEXT PRIMARY KEY, format TEXT NOT NULL, title TEXT NOT NULL, link TEXT NOT NULL,
            seconds INTEGER NOT NULL, picture BLOB NOT NULL);
        CREATE TABLE IF NOT EXISTS ads_served (
            id INTEGER PRIMARY KEY, at REAL NOT NULL, network TEXT NOT NULL, unit TEXT NOT NULL,
            format TEXT NOT NULL, device_id TEXT NOT NULL, creative_id TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS ad_requests (
            id INTEGER PRIMARY KEY, at REAL NOT NULL, network TEXT NOT NULL, unit TEXT NOT NULL,
            device_id TEXT NOT NULL, outcome TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS ad_events (
            id INTEGER PRIMARY KEY, at REAL NOT NULL, ad_id INTEGER NOT NULL REFERENCES ads_served(id),
            event TEXT NOT NULL, UNIQUE (ad_id, event));
        CREATE INDEX IF NOT EXISTS ads_served_by_device ON ads_served (device_id, format);
    )sql");
}

void AdData::seed() {
    db_.transaction([this] {
        // The "*" row holds a network's settings for units without a row of their own; unitFor()
        // falls back to it.
        for (const char* network : kAdNetworks) setUnit({network, "*", 1.0, 0, 0, std::nullopt});
        for (const auto& p : ad_seed::kUnityPlacements)
            setUnit({"unity", std::string(p.unit), 1.0, 0, 0, std::string(p.format)});
        int slot = 1;
        for (const auto& c : ad_seed::kCreatives)
            db_.query(
                "INSERT INTO ad_creatives (id, format, title, link, seconds, picture) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                {std::string(c.id), std::string(c.format), std::string(c.title), std::string(c.link),
                 std::int64_t{c.seconds}, drawPromotionPicture(std::string(c.title), slot++)});
        setFrequencyCapSeconds(ad_seed::kFrequencyCapSeconds);
        db_.query("INSERT INTO meta (key, value) VALUES ('ads_seeded', '1')");
    });
}

// The comparison unit = '*' sorts as 0 for the unit's own row and 1 for the fallback, so the own
// row wins when both exist. With neither, the unit fills without delay or error. A fallback result
// carries "*" as its unit name, so callers should keep the name they asked for.
AdUnit AdData::unitFor(const std::string& network, const std::string& unit) {
    static const std::string select = std::string("SELECT ") + kUnitColumns +
                                      " FROM ad_units WHERE network = ?1 AND unit IN (?2, '*') "
                                      "ORDER BY unit = '*' LIMIT 1";
    auto rows = db_.query(select.c_str(), {network, unit});
    if (rows.empty()) return {network, unit, 1.0, 0, 0, std::nullopt};
    return unitOf(rows[0]);
}

// Counts impressions across all networks and units, and ignores ads that were served but had no
// impression recorded. With a cap of 60 seconds, an impression at second 1000 blocks the device
// until second 1060, when 1000 > 1000 no longer holds. A cap of 0 lets past impressions block
// nothing.
bool AdData::capped(const std::string& device) {
    static const std::string select =
        std::string(
            "SELECT 1 FROM ad_events e JOIN ads_served s ON s.id = e.ad_id WHERE s.device_id = ?1 "
            "AND s.format = 'interstitial' AND e.event = 'impression' AND e.at > ") +
        kNow + " - ?2 LIMIT 1";
    return !db_.query(select.c_str(), {device, frequencyCapSeconds()}).empty();
}

// Leaves the picture out of the row, since creativePicture() fetches it by id.
std::optional<AdCreative> AdData::pickCreative(const std::string& format) {
    auto rows = db_.query(
        "SELECT id, format, title, link, seconds FROM ad_creatives WHERE format = ?1 ORDER BY random() LIMIT "
        "1",
        {format});
    if (rows.empty()) return std::nullopt;
    return creativeOf(rows[0]);
}

// The tests run in a fixed order and the first that applies decides: configured error, fill rate,
// frequency cap, then lack of a creative. The delay is only reported in the answer; nothing here
// waits for it.
AdAnswer AdData::request(const std::string& network, const std::string& unit,
                         const std::optional<std::string>& asked, const std::string& device, double draw) {
    AdUnit settings = unitFor(network, unit);
    AdAnswer answer;
    answer.delayMs = settings.delayMs;
    // The format asked for wins over the unit's own, and interstitial is the last resort.
    std::string format = asked.value_or(settings.format.value_or("interstitial"));
    // Stays empty unless the last test below picks one, so from there on it also tells whether the
    // request was filled.
    std::optional<AdCreative> creative;
    // With a fill rate of 0.5 a draw of 0.5 or 0.7 gets nothing and 0.49 goes on. A rate of 1
    // passes every draw below 1, and a rate of 0 stops every draw from 0 up.
    if (settings.errorStatus >= 400) {
        answer.errorStatus = settings.errorStatus;
    } else if (draw >= settings.fillRate) {
        answer.reason = NoFill::Random;
    } else if (format == "interstitial" && capped(device)) {
        answer.reason = NoFill::FrequencyCap;
    } else if (!(creative = pickCreative(format))) {
        answer.reason = NoFill::NoCreative;
    }
    static const std::string logRequest = std::string(
                                              "INSERT INTO ad_requests (at, network, unit, device_id, "
                                              "outcome) VALUES (") +
                                          kNow + ", ?1, ?2, ?3, ?4)";
    std::string outcome = answer.errorStatus ? "error" : creative ? "fill" : "no fill";
    // Logged before the return for unfilled requests, so errors and no-fills are counted in
    // stats() too. The log says only "no fill"; the reason goes to the caller alone.
    db_.query(logRequest.c_str(), {network, unit, device, outcome});
    if (!creative) return answer;
    static const std::string serve = std::string(
                                         "INSERT INTO ads_served (at, network, unit, format, device_id, "
                                         "creative_id) VALUES (") +
                                     kNow + ", ?1, ?2, ?3, ?4, ?5) RETURNING id";
    // The returned row id is the one record() expects for this ad's events.
    auto rows = db_.query(serve.c_str(), {network, unit, format, device, creative->id});
    answer.ad = ServedAd{intAt(rows.at(0), 0), *creative};
    return answer;
}

bool AdData::record(std::int64_t adId, const std::string& event) {
    // The WHERE clause also keeps SQLite's parser from taking the ON of ON CONFLICT for a join
    // condition.
    static const std::string insert = std::string("INSERT INTO ad_events (at, ad_id, event) SELECT ") + kNow +
                                      ", id, ?2 FROM ads_served WHERE id = ?1 "
                                      "ON CONFLICT (ad_id, event) DO NOTHING";
    // The insert adds nothing both for an unknown ad and for a repeated event, so this query tells
    // them apart: false for the first, true for the second. A repeat keeps the time of the first
    // event, so reporting an impression again does not lengthen the cap.
    if (db_.query("SELECT 1 FROM ads_served WHERE id = ?1", {adId}).empty()) return false;
    db_.query(insert.c_str(), {adId, event});
    return true;
}

std::vector<AdUnit> AdData::units() {
    static const std::string select = std::string("SELECT ") + kUnitColumns + " FROM ad_units ORDER BY 1, 2";
    std::vector<AdUnit> list;
    for (const DbRow& row : db_.query(select.c_str())) list.push_back(unitOf(row));
    return list;
}

// Checks everything before writing. An existing row has all four settings replaced, so a caller
// changing one must pass the others as they were.
void AdData::setUnit(const AdUnit& u) {
    if (!isAdNetwork(u.network)) throw std::invalid_argument("unknown network \"" + u.network + "\"");
    if (u.unit.empty()) throw std::invalid_argument("an ad unit needs a name");
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    if (!(u.fillRate >= 0.0 && u.fillRate <= 1.0)) throw std::invalid_argument("fill rate must be 0 to 1");
    if (u.delayMs < 0 || u.delayMs > kMaxAdDelayMs)
        throw std::invalid_argument("delay must be 0 to " + std::to_string(kMaxAdDelayMs) + " ms");
    if (u.errorStatus != 0 && (u.errorStatus < 400 || u.errorStatus > 599))
        throw std::invalid_argument("error must be 0 (none) or an HTTP status 400 to 599");
    if (u.format && !isAdFormat(*u.format))
        throw std::invalid_argument("format must be interstitial or rewarded");
    db_.query(
        "INSERT INTO ad_units (network, unit, fill_rate, delay_ms, error_status, format) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (network, unit) DO UPDATE SET fill_rate = ?3, "
        "delay_ms = ?4, error_status = ?5, format = ?6",
        {u.network, u.unit, u.fillRate, u.delayMs, std::int64_t{u.errorStatus}, orNull(u.format)});
}

// RETURNING gives a row for each one deleted, so an empty result means there was no such unit.
// Once its row is gone, unitFor() uses the network's "*" row, or the built-in defaults if that was
// the one removed.
bool AdData::removeUnit(const std::string& network, const std::string& unit) {
    return !db_.query("DELETE FROM ad_units WHERE network = ?1 AND unit = ?2 RETURNING unit", {network, unit})
                .empty();
}

double AdData::frequencyCapSeconds() {
    // The setter stores the number as text, hence the cast. Without a stored value the seed's cap
    // applies.
    auto rows = db_.query("SELECT CAST(value AS REAL) FROM meta WHERE key = 'ads_frequency_cap'");
    return rows.empty() ? ad_seed::kFrequencyCapSeconds : realAt(rows[0], 0);
}

void AdData::setFrequencyCapSeconds(double seconds) {
    // The negation turns away NaN here too. The upper limit of 86400 seconds is one day.
    if (!(seconds >= 0.0 && seconds <= 86400.0))
        throw std::invalid_argument("cap must be 0 to 86400 seconds");
    db_.query(
        "INSERT INTO meta (key, value) VALUES ('ads_frequency_cap', ?1) "
        "ON CONFLICT (key) DO UPDATE SET value = ?1",
        {std::to_string(seconds)});
}

std::vector<AdCreative> AdData::creatives() {
    std::vector<AdCreative> list;
    for (const DbRow& row :
         db_.query("SELECT id, format, title, link, seconds FROM ad_creatives ORDER BY id"))
        list.push_back(creativeOf(row));
    return list;
}

std::optional<Picture> AdData::creativePicture(const std::string& creativeId) {
    auto rows = db_.query("SELECT picture FROM ad_creatives WHERE id = ?1", {creativeId});
    if (rows.empty()) return std::nullopt;
    // std::get throws if the column holds anything but a blob.
    return Picture{std::get<std::vector<std::uint8_t>>(rows[0][0]), "image/png"};
}

AdStats AdData::stats() {
    // Each count is a subquery of its own, so there is exactly one row even when the tables are
    // empty, and the first row can be taken unchecked.
    auto row = db_.query(
        "SELECT (SELECT count(*) FROM ad_requests), (SELECT count(*) FROM ads_served), "
        "(SELECT count(*) FROM ad_events WHERE event = 'impression'), "
        "(SELECT count(*) FROM ad_events WHERE event = 'click'), "
        "(SELECT count(*) FROM ad_events WHERE event = 'complete')")[0];
    return {intAt(row, 0), intAt(row, 1), intAt(row, 2), intAt(row, 3), intAt(row, 4)};
}

}  // namespace server
