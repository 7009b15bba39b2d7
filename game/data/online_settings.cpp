/*
 * Works out which game server and API key to use. `lookUpOnlineSettings` picks each setting on its
 * own: the command line (server only), then an environment variable, then the settings file.
 * Values from each source pass through `checked`, which normalizes the address or tests the key's
 * form. A bad value does not stop the lookup: the server ends up empty or the key falls back to
 * the default, and the problem is returned as text.
 */
#include "game/data/online_settings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace game {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Returns a view into the caller's text, not a copy, so that text must outlive the result.
std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

/// A value of one source checked: the server's address normalized, the key as it is.
std::optional<std::string> checked(std::string_view name, std::string_view value, std::string& error,
                                   std::string_view source) {
    std::optional<std::string> usable =
        name == "server" ? normalizedServerUrl(value)
                         : (isApiKey(value) ? std::optional<std::string>(value) : std::nullopt);
    // On success `error` is left alone, so a problem noted for an earlier setting is kept.
    if (!usable)
        error = std::string(source) + ": " +
                (name == "server" ? "the server address must be an http:// or https:// URL, not '" +
                                        std::string(value) + "'"
                                  : std::string("the API key must be 32 lowercase hexadecimal characters"));
    return usable;
}

}  // namespace

OnlineSettings OnlineSettings::forServer(std::string serverUrl, std::string apiKey) {
    OnlineSettings settings;
    // An empty server gives an empty end point instead of a bare "/game". This must come before
    // `serverUrl` is moved from on the next line.
    settings.endPointUrl = serverUrl.empty() ? "" : serverUrl + "/game";
    settings.serverUrl = std::move(serverUrl);
    settings.apiKey = std::move(apiKey);
    return settings;
}

std::optional<std::string> normalizedServerUrl(std::string_view url) {
    // Paths are appended to the address, so it carries no query, fragment, space or control character.
    if (std::any_of(url.begin(), url.end(), [](char c) {
            // The cast matters where `char` is signed: bytes from 0x80 up would be negative there
            // and be refused as control characters.
            return isBlank(c) || c == '?' || c == '#' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        }))
        return std::nullopt;
    while (url.ends_with('/')) url.remove_suffix(1);
    for (std::string_view scheme : {"http://", "https://"})
        if (url.starts_with(scheme)) {
            const std::string_view host = url.substr(scheme.size());
            if (host.empty() || host.front() == '/') return std::nullopt;
            return std::string(url);
        }
    return std::nullopt;
}

bool isApiKey(std::string_view key) {
    return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// A file that cannot be opened is not a problem: both settings simply stay empty. Reading stops at
// the first bad line, but settings from earlier lines are still returned beside the problem. If a
// name is repeated, the later line wins.
OnlineSettingsFile readOnlineSettingsFile(const std::filesystem::path& file) {
    OnlineSettingsFile found;
    std::ifstream in(file);
    if (!in) return found;
    std::string line, error;
    for (int number = 1; std::getline(in, line); ++number) {
        // Without a '#', `find` gives npos and the whole line is kept; "api_key = KEY # note" is
        // cut to "api_key = KEY". The views point into `line` and hold only until the next
        // `getline`.
        std::string_view text = trim(std::string_view(line).substr(0, line.find('#')));
        if (text.empty()) continue;
        const size_t equals = text.find('=');
        const std::string_view name = trim(text.substr(0, equals));
        const std::string source = file.string() + " line " + std::to_string(number);
        // npos must be ruled out before `equals + 1` is used below, as adding 1 to it wraps round
        // to 0.
        if (equals == std::string_view::npos || (name != "server" && name != "api_key")) {
            found.problem = source + ": expected 'server = URL' or 'api_key = KEY'";
            return found;
        }
        auto value = checked(name, trim(text.substr(equals + 1)), error, source);
        if (!value) {
            found.problem = error;
            return found;
        }
        (name == "server" ? found.server : found.apiKey) = std::move(value);
    }
    return found;
}

OnlineSettingsLookup lookUpOnlineSettings(const std::optional<std::string>& commandLineServer,
                                          const std::filesystem::path& dataDir) {
    OnlineSettingsLookup lookup;
    std::string error;
    OnlineSettingsFile file = readOnlineSettingsFile(dataDir / OnlineSettings::kFileName);
    // The first source that is present decides, even when its value is bad: a malformed address in
    // the environment gives no server, although the file may hold a good one. An empty environment
    // variable counts as unset, while an empty command-line value is checked and refused.
    auto pick = [&](std::string_view name, const char* variable, const std::optional<std::string>& first,
                    const std::optional<std::string>& fromFile) -> std::optional<std::string> {
        if (first) return checked(name, *first, error, "--server");
        if (const char* value = std::getenv(variable); value && *value)
            return checked(name, value, error, variable);
        // The file's problem is reported only when a setting gets as far as the file.
        if (file.problem) error = *file.problem;
        return fromFile;
    };
    // Both calls share `error`, so if server and key each have a problem, the key's text replaces
    // the server's.
    auto server = pick("server", OnlineSettings::kServerVariable, commandLineServer, file.server);
    auto key = pick("api_key", OnlineSettings::kApiKeyVariable, std::nullopt, file.apiKey);
    lookup.settings = OnlineSettings::forServer(server.value_or(""),
                                                key.value_or(std::string(OnlineSettings::kDefaultApiKey)));
    if (!error.empty()) lookup.error = error;
    return lookup;
}

}  // namespace game
