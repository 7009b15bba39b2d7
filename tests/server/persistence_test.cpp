/*
 * Runs the server as a separate process, changes its data through HTTP posts and its command line,
 * and reads the outcome back through HTTP or the command's output. The restart test starts two
 * processes on one database path, one after the other, so that the second can only know what the
 * first one saved. Steps within a test build on each other, so their order matters.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "tests/testkit/server_process.h"

namespace {

// Returns an empty string when no response arrives, so a search for expected text fails instead of
// dereferencing a missing result. The HTTP status is not looked at.
std::string get(const testkit::ServerProcess& server, const std::string& path) {
    httplib::Client client("127.0.0.1", server.port());
    auto result = client.Get(path);
    return result ? result->body : "";
}

// Gives -1 when there is no response, a value no HTTP status has, so a comparison with 200 fails.
int post(const testkit::ServerProcess& server, const std::string& path, const std::string& form) {
    httplib::Client client("127.0.0.1", server.port());
    auto result = client.Post(path, form, "application/x-www-form-urlencoded");
    return result ? result->status : -1;
}

TEST(ServerData, RowsAndEntriesSurviveARestart) {
    testkit::TempDir dir;
    auto db = dir / "kept.db";
    {
        testkit::ServerProcess first({}, db);
        EXPECT_EQ(post(first, "/game/adddetails", "name=a&package_name=b&token_no=1"), 200);
        EXPECT_EQ(post(first, "/promo/click", "creativeId=pl-104&requestFrom=android"), 200);
        auto added = first.command({"games", "add", "42", "Second game", "--web-link", "false"});
        ASSERT_EQ(added.exitCode, 0) << added.err;
        // The first process has to stop before the second opens the same file.
        EXPECT_EQ(first.stop(), 0);
    }
    testkit::ServerProcess second({}, db);
    auto stats = nlohmann::json::parse(second.command({"stats"}).out);
    EXPECT_EQ(stats["registrations"], 1);
    EXPECT_EQ(stats["clicksByCreative"]["pl-104"], 1);
    // The seeded entry comes first and the one added by command second. The details posted earlier
    // count as a registration and add no entry here.
    auto data = nlohmann::json::parse(get(second, "/game/appdata"))["data"];
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[1]["token_no"], "42");
    // The option's text "false" must come back as a JSON boolean, while the token 42 above stays a
    // string.
    EXPECT_EQ(data[1]["web_link"], false);
    // Seeding happens once: the restart did not add the game's entry or campaign again.
    EXPECT_EQ(data[0]["token_no"], "6501");
    EXPECT_EQ(nlohmann::json::parse(second.command({"campaign", "list"}).out)["campaigns"].size(), 1u);
}

TEST(ServerData, CommandLineChangesShowInTheRunningServer) {
    testkit::ServerProcess server;
    ASSERT_NE(get(server, "/game/appdata").find("\"start_ad\":true"), std::string::npos);
    struct Step {
        std::vector<std::string> args;
        const char* appdataHas;
    };
    // Each step runs on the state the one before left: the unset step still shows the "false" of
    // the first, and the last still reports 503. Values are JSON, so the quoted "false" is stored
    // as a string, while the bare 6501 turns token_no from text into a number.
    for (const Step& step : {Step{{"games", "set", "1", "start_ad", "\"false\""}, R"("start_ad":"false")"},
                             Step{{"games", "unset", "1", "web_link"}, R"({"name":"Parking Lot 3D","start_ad":"false","token_no":"6501"})"},
                             Step{{"games", "set", "1", "token_no", "6501"}, R"("token_no":6501)"},
                             Step{{"games", "status", "503"}, R"("status":503)"},
                             Step{{"games", "remove", "1"}, R"({"data":[],"status":503})"}}) {
        auto result = server.command(step.args);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(get(server, "/game/appdata").find(step.appdataHas), std::string::npos) << step.args[1];
    }
}

TEST(ServerCommandLine, RefusesBadInputWithAReason) {
    testkit::ServerProcess server;
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* errHas;
    };
    // A missing game entry exits with 2 but a missing campaign with 1, so each case lists its own
    // code.
    for (const Case& c : {Case{{"games", "set", "1", "start_ad", "maybe"}, 1, "not a JSON value"},
                          Case{{"games", "set", "1", "colour", "1"}, 1, "unknown field"},
                          Case{{"games", "set", "99", "name", "\"x\""}, 2, "no game entry 99"},
                          Case{{"games", "add", "only-token"}, 2, "wrong number of arguments"},
                          Case{{"campaign", "creative", "nope", "1", "c", "T", "L"}, 1, "no campaign"},
                          Case{{"campaign", "creative", "parking3d", "x", "c", "T", "L"}, 2, "SLOT must be a number"},
                          Case{{"games", "list", "--colour", "red"}, 2, "unknown option --colour"}}) {
        auto result = server.command(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args[1];
        EXPECT_NE(result.err.find(c.errHas), std::string::npos) << result.err;
    }
}

}  // namespace
