#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Where the game's online services are: the server's address and the promotion service's API key. A run
/// without a server address makes no request that can reach anything: each fails at once, as offline.
struct OnlineSettings {
    /// The key the promotion service knows this game by, unless the settings give another.
    static constexpr std::string_view kDefaultApiKey = "5d0c2f9e81ab7346c0de59f21a8b3e47";
    /// The settings file in the data folder: "server = URL" and "api_key = KEY" lines, '#' starts a comment.
    static constexpr std::string_view kFileName = "online.conf";
    /// The environment variables that set the server's address and the API key.
    static constexpr const char* kServerVariable = "PARKING_SERVER_URL";
    static constexpr const char* kApiKeyVariable = "PARKING_API_KEY";

    /// "http://host:port" without a trailing slash; empty when no server is set.
    std::string serverUrl;
    /// The game-data service's base URL, `serverUrl` + "/game" (empty without a server).
    std::string endPointUrl;
    std::string apiKey{kDefaultApiKey};

    /// The settings of a run that talks to `serverUrl` (empty: none).
    static OnlineSettings forServer(std::string serverUrl, std::string apiKey = std::string(kDefaultApiKey));
};

/// The address without trailing slashes if it is an http or https URL with a host and no white space;
/// otherwise nothing.
std::optional<std::string> normalizedServerUrl(std::string_view url);
/// True for 32 lowercase hexadecimal characters, the shape of the promotion service's keys.
bool isApiKey(std::string_view key);

/// Values read from the settings file; a line it cannot use is a problem named with its line number.
struct OnlineSettingsFile {
    std::optional<std::string> server, apiKey;
    std::optional<std::string> problem;
};
/// Reads the settings file; a missing file gives no values and no problem.
OnlineSettingsFile readOnlineSettingsFile(const std::filesystem::path& file);

/// The run's settings from the first source that gives a value: the command line, then the environment,
/// then the settings file in `dataDir`. A value that is not usable is an error naming its source.
struct OnlineSettingsLookup {
    OnlineSettings settings;
    std::optional<std::string> error;
};
OnlineSettingsLookup lookUpOnlineSettings(const std::optional<std::string>& commandLineServer,
                                          const std::filesystem::path& dataDir);

}  // namespace game
