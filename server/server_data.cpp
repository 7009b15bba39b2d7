/*
 * Keeps the game entries, registrations, device reports, campaigns, creatives and clicks in SQLite
 * and gives the rest of the server typed access to them. The constructor prepares the file,
 * creates the tables and fills a fresh database once. Game members and the answer status are
 * stored as JSON text, checked on the way in and parsed when an answer is built. The game-data
 * answer is cached, so a method that writes games or the status must call changed() after its
 * write. Campaign methods need not, because that answer contains nothing of theirs.
 */
#include "server/server_data.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "server/pictures.h"
#include "server/seed.h"

namespace server {
namespace {

// Together with orNull this maps an SQL NULL to an empty optional and back, so a member that is
// absent stays distinct from one holding the JSON value null.
std::optional<std::string> optionalText(const DbRow& row, size_t column) {
    if (isNullAt(row, column)) return std::nullopt;
    return textAt(row, column);
}

DbValue orNull(const std::optional<std::string>& text) {
    if (!text) return std::monostate{};
    return *text;
}

// Adds the quotes and escapes that make plain text a JSON value: 6501 becomes "6501" with its
// quotes, a string and not a number.
std::string jsonString(std::string_view text) {
    return nlohmann::json(std::string(text)).dump();
}

// One fixed statement per answer member, so no outside text reaches the SQL.
const char* updateStatementFor(const std::string& field) {
    if (field == "token_no") return "UPDATE games SET token = ?1 WHERE id = ?2 RETURNING id";
    if (field == "name") return "UPDATE games SET name = ?1 WHERE id = ?2 RETURNING id";
    if (field == "start_ad") return "UPDATE games SET start_ad = ?1 WHERE id = ?2 RETURNING id";
    if (field == "web_link") return "UPDATE games SET web_link = ?1 WHERE id = ?2 RETURNING id";
    throw std::invalid_argument("unknown field \"" + field + "\" (token_no, name, start_ad, web_link)");
}

// Judges by the leading bytes alone. The sizes are tested first so that a short or empty picture
// is not read past its end; it falls through to the generic type.
std::string mediaTypeOf(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) return "image/jpeg";
    if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G')
        return "image/png";
    return "application/octet-stream";
}

}  // namespace

// Plain words such as hello are refused and "hello" in quotes is accepted. The code that builds
// answers parses stored values again and relies on this check. The exception type is the one that
// change() in http_reply.h turns into a 400.
void checkJson(const std::string& text) {
    if (!nlohmann::json::accept(text)) throw std::invalid_argument("not a JSON value: " + text);
}

ServerData::ServerData(const std::string& path) : db_(path) {
    db_.prepareServerFile();
    createSchema();
    // The marker, not the presence of rows, decides about seeding, so entries an operator has
    // deleted do not come back at the next start.
    if (!db_.seeded("seeded")) seed();
}

void ServerData::createSchema() {
    // Existing tables are left as they are, so a column changed here does not reach a database
    // that already has the table. clicks has no reference to creatives, which lets counts outlive
    // a removed creative.
    db_.exec(R"sql(
        CREATE TABLE IF NOT EXISTS games (
            id INTEGER PRIMARY KEY, token TEXT, name TEXT, start_ad TEXT, web_link TEXT);
        CREATE TABLE IF NOT EXISTS registrations (
            id INTEGER PRIMARY KEY, at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
            name TEXT NOT NULL, package_name TEXT NOT NULL, token_no TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS device_reports (
            id INTEGER PRIMARY KEY, at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, device_id TEXT NOT NULL,
            device_name TEXT NOT NULL, ram_mb INTEGER NOT NULL, os_version TEXT NOT NULL, user_type TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS campaigns (game_id TEXT PRIMARY KEY, name TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS creatives (
            id TEXT PRIMARY KEY, game_id TEXT NOT NULL REFERENCES campaigns(game_id) ON DELETE CASCADE,
            slot INTEGER NOT NULL, title TEXT NOT NULL, link TEXT NOT NULL, picture BLOB NOT NULL,
            UNIQUE (game_id, slot));
        CREATE TABLE IF NOT EXISTS clicks (
            id INTEGER PRIMARY KEY, at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
            creative_id TEXT NOT NULL, request_from TEXT NOT NULL);
    )sql");
}

void ServerData::seed() {
    // Rows and marker belong to one transaction, so a failure halfway does not leave a partly
    // filled database marked as seeded.
    db_.transaction([this] {
        // The leading 0 is only a placeholder, since addGame ignores the id and lets the database
        // assign one. All four members must be JSON text, hence jsonString for the first two.
        addGame({0, jsonString(seed::kGameToken), jsonString(seed::kGameName), "true", "true"});
        // The campaign has to exist first, because setCreative throws for an unknown game id.
        addCampaign(std::string(seed::kPromotionGameId), "Parking Drive 3D games");
        int slot = 1;
        for (const auto& c : seed::kCreatives)
            setCreative({std::string(c.id), std::string(seed::kPromotionGameId), slot++, std::string(c.title),
                         std::string(c.link)},
                        std::nullopt);
        db_.query("INSERT INTO meta (key, value) VALUES ('seeded', '1')");
    });
}

// Call this after the write, not before. If the count rose first, another thread could read the
// old rows in between and cache them under the new count, where they would pass as current.
void ServerData::changed() {
    std::lock_guard lock(cacheMutex_);
    ++ownChanges_;
}

std::shared_ptr<const std::string> ServerData::appdataAnswer() {
    // SQLite changes data_version when another connection commits, such as one in another process,
    // but not for commits made on the same connection. ownChanges_ covers those, so both numbers
    // must match for the cached answer to be used.
    std::int64_t version = intAt(db_.query("PRAGMA data_version").at(0), 0);
    std::int64_t own = 0;
    {
        std::lock_guard lock(cacheMutex_);
        if (appdata_ && appdataVersion_ == version && appdataOwnChanges_ == ownChanges_) return appdata_;
        // The count is taken before the rows are read. If it is 4 here and a change makes it 5
        // during the build, the answer is stored under 4 and the next call rebuilds it.
        own = ownChanges_;
    }
    nlohmann::json data = nlohmann::json::array();
    for (const GameEntry& game : games()) {
        nlohmann::json entry = nlohmann::json::object();
        auto put = [&](const char* member, const std::optional<std::string>& json) {
            // An absent member is left out of the entry altogether; a stored null appears as null.
            if (json) entry[member] = nlohmann::json::parse(*json);
        };
        put("token_no", game.token);
        put("name", game.name);
        put("start_ad", game.startAd);
        put("web_link", game.webLink);
        data.push_back(std::move(entry));
    }
    nlohmann::json answer = {{"status", nlohmann::json::parse(status())}, {"data", std::move(data)}};
    auto built = std::make_shared<const std::string>(answer.dump());
    // The lock is not held while the answer is built, so two threads may build at once and the
    // later one replaces the other's result. Callers holding the earlier string keep it alive
    // through their shared_ptr.
    std::lock_guard lock(cacheMutex_);
    appdata_ = built;
    appdataVersion_ = version;
    appdataOwnChanges_ = own;
    return built;
}

void ServerData::addRegistration(const std::string& name, const std::string& packageName,
                                 const std::string& token) {
    db_.query("INSERT INTO registrations (name, package_name, token_no) VALUES (?1, ?2, ?3)",
              {name, packageName, token});
}

void ServerData::addDeviceReport(const DeviceReport& r) {
    db_.query(
        "INSERT INTO device_reports (device_id, device_name, ram_mb, os_version, user_type) "
        "VALUES (?1, ?2, ?3, ?4, ?5)",
        {r.deviceId, r.deviceName, r.ramMb, r.osVersion, r.userType});
}

// The insert selects from creatives, so an unknown id yields no row, nothing is inserted and
// RETURNING comes back empty. Check and insert are one statement, so the creative cannot vanish
// between them.
bool ServerData::addClick(const std::string& creativeId, const std::string& requestFrom) {
    return !db_.query(
                   "INSERT INTO clicks (creative_id, request_from) SELECT id, ?2 FROM creatives WHERE id = "
                   "?1 "
                   "RETURNING id",
                   {creativeId, requestFrom})
                .empty();
}

Stats ServerData::stats() {
    // One statement with three subqueries takes the counts from the same state of the database,
    // and it gives exactly one row even when the tables are empty.
    auto row = db_.query(
        "SELECT (SELECT count(*) FROM registrations), (SELECT count(*) FROM device_reports), "
        "(SELECT count(*) FROM clicks)")[0];
    return {intAt(row, 0), intAt(row, 1), intAt(row, 2)};
}

// Creatives without clicks do not appear, while removed ones that were clicked still do.
std::vector<std::pair<std::string, std::int64_t>> ServerData::clicksByCreative() {
    std::vector<std::pair<std::string, std::int64_t>> counts;
    for (const DbRow& row :
         db_.query("SELECT creative_id, count(*) FROM clicks GROUP BY creative_id ORDER BY 1"))
        counts.emplace_back(textAt(row, 0), intAt(row, 1));
    return counts;
}

std::vector<GameEntry> ServerData::games() {
    std::vector<GameEntry> list;
    for (const DbRow& row : db_.query("SELECT id, token, name, start_ad, web_link FROM games ORDER BY id"))
        list.push_back({intAt(row, 0), optionalText(row, 1), optionalText(row, 2), optionalText(row, 3),
                        optionalText(row, 4)});
    return list;
}

std::int64_t ServerData::addGame(const GameEntry& entry) {
    // The members present are all checked before the insert, so one bad value means that nothing
    // is stored.
    for (const auto* json : {&entry.token, &entry.name, &entry.startAd, &entry.webLink})
        if (*json) checkJson(**json);
    auto rows =
        db_.query("INSERT INTO games (token, name, start_ad, web_link) VALUES (?1, ?2, ?3, ?4) RETURNING id",
                  {orNull(entry.token), orNull(entry.name), orNull(entry.startAd), orNull(entry.webLink)});
    changed();
    return intAt(rows.at(0), 0);
}

bool ServerData::setGameField(std::int64_t id, const std::string& field,
                              const std::optional<std::string>& json) {
    // An unknown field throws here, before anything is written.
    const char* statement = updateStatementFor(field);
    if (json) checkJson(*json);
    // An empty optional stores NULL, which takes the member out of the game-data answer. RETURNING
    // gives a row only if the id exists.
    bool found = !db_.query(statement, {orNull(json), id}).empty();
    changed();
    return found;
}

bool ServerData::removeGame(std::int64_t id) {
    bool found = !db_.query("DELETE FROM games WHERE id = ?1 RETURNING id", {id}).empty();
    changed();
    return found;
}

std::string ServerData::status() {
    auto rows = db_.query("SELECT value FROM meta WHERE key = 'status'");
    // Until a status has been set the answer carries 200; like the stored value, this default is
    // JSON text.
    return rows.empty() ? "200" : textAt(rows[0], 0);
}

void ServerData::setStatus(const std::string& json) {
    checkJson(json);
    db_.query(
        "INSERT INTO meta (key, value) VALUES ('status', ?1) ON CONFLICT (key) DO UPDATE SET value = ?1",
        {json});
    changed();
}

std::vector<Campaign> ServerData::campaigns() {
    std::vector<Campaign> list;
    for (const DbRow& row : db_.query("SELECT game_id FROM campaigns ORDER BY game_id"))
        if (auto found = campaign(textAt(row, 0))) list.push_back(std::move(*found));
    return list;
}

std::optional<Campaign> ServerData::campaign(const std::string& gameId) {
    auto rows = db_.query("SELECT game_id, name FROM campaigns WHERE game_id = ?1", {gameId});
    if (rows.empty()) return std::nullopt;
    Campaign found{textAt(rows[0], 0), textAt(rows[0], 1), {}};
    for (const DbRow& row :
         db_.query("SELECT id, slot, title, link FROM creatives WHERE game_id = ?1 ORDER BY slot", {gameId}))
        found.creatives.push_back(
            {textAt(row, 0), gameId, static_cast<int>(intAt(row, 1)), textAt(row, 2), textAt(row, 3)});
    return found;
}

void ServerData::addCampaign(const std::string& gameId, const std::string& name) {
    // Updating on conflict, instead of replacing the row, keeps the creatives of an existing
    // campaign in place.
    db_.query(
        "INSERT INTO campaigns (game_id, name) VALUES (?1, ?2) ON CONFLICT (game_id) DO UPDATE SET name = ?2",
        {gameId, name});
}

// Only the campaign row is named here; its creatives go through ON DELETE CASCADE, which SQLite
// applies when foreign keys are enabled on the connection.
bool ServerData::removeCampaign(const std::string& gameId) {
    return !db_.query("DELETE FROM campaigns WHERE game_id = ?1 RETURNING game_id", {gameId}).empty();
}

void ServerData::setCreative(const Creative& c, const std::optional<Picture>& picture) {
    if (c.slot < 1 || c.slot > 5) throw std::invalid_argument("slot must be 1 to 5");
    if (!campaign(c.gameId)) throw std::invalid_argument("no campaign for game \"" + c.gameId + "\"");
    // Without a picture of its own a creative gets one drawn from its title and slot, so changing
    // the title that way also renews the picture.
    std::vector<std::uint8_t> bytes = picture ? picture->bytes : drawPromotionPicture(c.title, c.slot);
    // A game can have one creative per slot, so another creative in the wanted slot must go first
    // or the insert would break the UNIQUE rule. Moving pl-102 to slot 1 deletes pl-101, then
    // updates pl-102 and leaves slot 2 empty. The test on id spares the creative's own row.
    db_.query("DELETE FROM creatives WHERE game_id = ?1 AND slot = ?2 AND id <> ?3",
              {c.gameId, c.slot, c.id});
    db_.query(
        "INSERT INTO creatives (id, game_id, slot, title, link, picture) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
        "ON CONFLICT (id) DO UPDATE SET game_id = ?2, slot = ?3, title = ?4, link = ?5, picture = ?6",
        {c.id, c.gameId, c.slot, c.title, c.link, std::move(bytes)});
}

std::optional<Picture> ServerData::creativePicture(const std::string& creativeId) {
    auto rows = db_.query("SELECT picture FROM creatives WHERE id = ?1", {creativeId});
    if (rows.empty()) return std::nullopt;
    auto bytes = std::get<std::vector<std::uint8_t>>(rows[0][0]);
    // The type has to be worked out before the bytes are moved into the result.
    std::string type = mediaTypeOf(bytes);
    return Picture{std::move(bytes), std::move(type)};
}

}  // namespace server
