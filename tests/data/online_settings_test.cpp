/*
 * Checks how a server address is normalized and which source wins when the online settings are
 * looked up. The first test calls the plain functions with fixed strings. The fixture's tests
 * build up the sources step by step, a file in a temporary folder, then the environment, then a
 * command line value, and look the settings up again after each change. The environment is shared
 * by the whole process, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "game/data/online_settings.h"
#include "tests/testkit/temp_dir.h"

namespace {

using game::OnlineSettings;

TEST(OnlineSettings, AServerAddressIsAnHttpUrlWithAHost) {
    struct Case {
        const char* url;
        std::optional<std::string> normalized;
    } cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"https://games.example.com/", "https://games.example.com"},
        {"http://host/base//", "http://host/base"},
        {"ftp://host", std::nullopt},
        {"http://", std::nullopt},
        {"http:///path", std::nullopt},
        {"http://host name", std::nullopt},
        {"http://host/?q=1", std::nullopt},
        {"http://host\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(game::normalizedServerUrl(c.url), c.normalized) << c.url;
    EXPECT_EQ(OnlineSettings::forServer("http://h:1").endPointUrl, "http://h:1/game");
    // Without a server the end point stays empty too, instead of becoming a bare "/game".
    EXPECT_EQ(OnlineSettings::forServer("").endPointUrl, "");
}

/// Each source in turn: the command line over the environment over the data folder's file.
class OnlineSettingsLookup : public ::testing::Test {
protected:
    ~OnlineSettingsLookup() override {
        // A variable left set would outrank the file in the tests that run later in this process.
        unsetenv(OnlineSettings::kServerVariable);
        unsetenv(OnlineSettings::kApiKeyVariable);
    }
    void writeFile(const std::string& text) const {
        // The temporary stream replaces the old text and closes at the end of the statement, so
        // the next lookup reads the complete new file.
        std::ofstream(dir / std::string(OnlineSettings::kFileName)) << text;
    }
    testkit::TempDir dir;
};

TEST_F(OnlineSettingsLookup, TheFirstSourceWithAValueWins) {
    EXPECT_EQ(game::lookUpOnlineSettings(std::nullopt, dir.path()).settings.serverUrl, "")
        << "no source: no server";
    EXPECT_EQ(game::lookUpOnlineSettings(std::nullopt, dir.path()).settings.apiKey,
              OnlineSettings::kDefaultApiKey);
    writeFile("# the test server\nserver = http://file.example:1/\napi_key=0123456789abcdef0123456789abcdef\n");
    auto fromFile = game::lookUpOnlineSettings(std::nullopt, dir.path());
    EXPECT_EQ(fromFile.settings.serverUrl, "http://file.example:1");
    EXPECT_EQ(fromFile.settings.apiKey, "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(fromFile.error);
    setenv(OnlineSettings::kServerVariable, "http://env.example:2", 1);
    EXPECT_EQ(game::lookUpOnlineSettings(std::nullopt, dir.path()).settings.serverUrl, "http://env.example:2");
    // All three sources now hold an address. The key is still the file's, because each setting is
    // looked up on its own.
    auto fromCommandLine = game::lookUpOnlineSettings("http://cli.example:3", dir.path());
    EXPECT_EQ(fromCommandLine.settings.serverUrl, "http://cli.example:3");
    EXPECT_EQ(fromCommandLine.settings.endPointUrl, "http://cli.example:3/game");
    EXPECT_EQ(fromCommandLine.settings.apiKey, "0123456789abcdef0123456789abcdef");
}

TEST_F(OnlineSettingsLookup, AnUnusableValueIsNamedAndNotUsed) {
    struct Case {
        const char* file;
        const char* serverVariable;
        const char* error;
    } cases[] = {
        {"server = ftp://nope\n", nullptr, "line 1: the server address must be an http:// or https:// URL"},
        {"\nport = 80\n", nullptr, "line 2: expected 'server = URL' or 'api_key = KEY'"},
        {"api_key = SECRET\n", nullptr, "line 1: the API key must be 32 lowercase hexadecimal characters"},
        {"", "not a url", "PARKING_SERVER_URL: the server address must be an http:// or https:// URL"},
    };
    for (const Case& c : cases) {
        writeFile(c.file);
        if (c.serverVariable) setenv(OnlineSettings::kServerVariable, c.serverVariable, 1);
        auto lookup = game::lookUpOnlineSettings(std::nullopt, dir.path());
        // Ends the test here if there is no error, since the next line dereferences it.
        ASSERT_TRUE(lookup.error) << c.file;
        EXPECT_NE(lookup.error->find(c.error), std::string::npos) << *lookup.error;
        EXPECT_EQ(lookup.settings.serverUrl, "");
        EXPECT_EQ(lookup.settings.apiKey, OnlineSettings::kDefaultApiKey);
    }
}

}  // namespace
