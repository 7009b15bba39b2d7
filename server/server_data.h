#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/sqlite_db.h"

namespace server {

/// One game on the game-data service. The answer members are kept as JSON texts, so an entry can carry a
/// token as a string or a number and a switch as a boolean or anything else; an absent one is left out.
struct GameEntry {
    std::int64_t id = 0;
    std::optional<std::string> token, name, startAd, webLink;
};

/// One promotion of a campaign: the exit prompt's picture number `slot` (1 to 5).
struct Creative {
    std::string id;
    std::string gameId;
    int slot = 1;
    std::string title;
    std::string link;
};

struct Campaign {
    std::string gameId;
    std::string name;
    std::vector<Creative> creatives;
};

/// A device report of the promotion service.
struct DeviceReport {
    std::string deviceId, deviceName, osVersion, userType;
    std::int64_t ramMb = 0;
};

/// A picture and its media type.
struct Picture {
    std::vector<std::uint8_t> bytes;
    std::string mediaType;
};

/// Counts of what the services have recorded.
struct Stats {
    std::int64_t registrations = 0, deviceReports = 0, clicks = 0;
};

/// The server's data in one SQLite file: game entries, campaigns, and a committed row for every
/// registration, device report and click. Safe to use from the server's threads.
class ServerData {
public:
    /// Opens (or creates and seeds) the database.
    explicit ServerData(const std::string& path);

    /// The game-data service's "appdata" answer, rebuilt only after a change.
    std::shared_ptr<const std::string> appdataAnswer();

    void addRegistration(const std::string& name, const std::string& packageName, const std::string& token);
    void addDeviceReport(const DeviceReport& report);
    /// False when the creative is unknown (nothing is recorded then).
    bool addClick(const std::string& creativeId, const std::string& requestFrom);
    Stats stats();
    /// Clicks per creative id, in id order.
    std::vector<std::pair<std::string, std::int64_t>> clicksByCreative();

    std::vector<GameEntry> games();
    /// Adds an entry; JSON texts are checked. Returns its id.
    std::int64_t addGame(const GameEntry& entry);
    /// Sets one answer member ("token_no", "name", "start_ad", "web_link") to a JSON text, or removes it.
    /// False when there is no such entry; throws std::invalid_argument for a bad field or JSON text.
    bool setGameField(std::int64_t id, const std::string& field, const std::optional<std::string>& json);
    bool removeGame(std::int64_t id);
    /// The answer's "status" member as JSON text (200 unless taken down).
    std::string status();
    void setStatus(const std::string& json);

    std::vector<Campaign> campaigns();
    std::optional<Campaign> campaign(const std::string& gameId);
    void addCampaign(const std::string& gameId, const std::string& name);
    bool removeCampaign(const std::string& gameId);
    /// Adds or replaces a creative of an existing campaign; without a picture the server draws one with the
    /// title. Throws std::invalid_argument for an unknown campaign or a slot outside 1 to 5.
    void setCreative(const Creative& creative, const std::optional<Picture>& picture);
    std::optional<Picture> creativePicture(const std::string& creativeId);

private:
    void createSchema();
    void seed();
    void changed();

    SqliteDb db_;
    std::mutex cacheMutex_;
    std::shared_ptr<const std::string> appdata_;
    /// SQLite's data_version when the answer was built: it moves when another process (the command line)
    /// commits, so their changes show without a restart.
    std::int64_t appdataVersion_ = -1;
    /// Changes made through this object, which data_version does not count.
    std::int64_t ownChanges_ = 0, appdataOwnChanges_ = -1;
};

/// Throws std::invalid_argument unless the text is one JSON value.
void checkJson(const std::string& text);

}  // namespace server
