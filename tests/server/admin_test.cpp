/*
 * Tests who may use the admin endpoints and what their edits change. Each test starts its own
 * server, with or without an admin token, sends requests through small helpers that open a client
 * per call, and looks for the effect in the public answers: the app data and the creative
 * pictures. Edits build on each other within a test, so their order matters.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "tests/testkit/server_process.h"

namespace {

constexpr const char* kToken = "admin-7f3c1e9a5b";

// Takes the whole header value, scheme included, so that malformed ones can be tried. An empty
// string sends no header at all.
httplib::Result adminGet(int port, const std::string& path, const std::string& authorization) {
    httplib::Client client("127.0.0.1", port);
    httplib::Headers headers;
    if (!authorization.empty()) headers.emplace("Authorization", authorization);
    return client.Get(path, headers);
}

// Sends the right token each time, so a refusal seen through it comes from the form or the path.
httplib::Result adminPost(int port, const std::string& path, const std::string& form) {
    httplib::Client client("127.0.0.1", port);
    return client.Post(path, {{"Authorization", std::string("Bearer ") + kToken}}, form,
                       "application/x-www-form-urlencoded");
}

std::string appdata(int port) {
    httplib::Client client("127.0.0.1", port);
    auto result = client.Get("/game/appdata");
    // Without an answer this is an empty text, in which the searches of the tests find nothing and
    // fail.
    return result ? result->body : "";
}

TEST(ServerAdmin, RefusesAMissingOrWrongTokenAndNeverLogsIt) {
    testkit::ServerProcess server(std::map<std::string, std::string>{{"PARKING_SERVER_ADMIN_TOKEN", kToken}});
    struct Case {
        const char* authorization;
        int status;
    };
    // 401 means no bearer token was given, 403 that the one given is wrong. The third token lacks
    // only its last character, so a matching prefix is not enough. The scheme is compared by case:
    // "bearer" with the right token still gets 401.
    for (const auto& c : {Case{"", 401}, Case{"Bearer wrong-token", 403}, Case{"Bearer admin-7f3c1e9a5", 403},
                          Case{"Basic admin-7f3c1e9a5b", 401}, Case{"bearer admin-7f3c1e9a5b", 401},
                          Case{"Bearer admin-7f3c1e9a5b", 200}}) {
        for (const char* path : {"/admin/games", "/admin/campaigns", "/admin/stats"}) {
            auto result = adminGet(server.port(), path, c.authorization);
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, c.status) << path << " with \"" << c.authorization << "\"";
        }
    }
    httplib::Client client("127.0.0.1", server.port());
    auto post = client.Post("/admin/status", {{"Authorization", "Bearer nope"}}, "status=503",
                            "application/x-www-form-urlencoded");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 403);
    // The refused post asked for 503; the public status must still be 200.
    EXPECT_NE(appdata(server.port()).find("\"status\":200"), std::string::npos);
    server.stop();
    // The right token was sent in the accepted requests above, so the log had a chance to contain
    // it.
    EXPECT_EQ(server.log().find(kToken), std::string::npos);
}

TEST(ServerAdmin, WithoutATokenTheAdminEndpointsAreOff) {
    testkit::ServerProcess server;
    auto result = adminGet(server.port(), "/admin/games", "Bearer anything");
    ASSERT_TRUE(result);
    // With no token configured there is nothing to match, so whatever is sent gets 403 and a text
    // naming the cause.
    EXPECT_EQ(result->status, 403);
    EXPECT_NE(result->body.find("no admin token"), std::string::npos);
}

TEST(ServerAdmin, EditsGameEntriesStatusAndCreatives) {
    testkit::ServerProcess server(std::map<std::string, std::string>{{"PARKING_SERVER_ADMIN_TOKEN", kToken}});
    auto added = adminPost(server.port(), "/admin/games", "token=7&name=Other&start_ad=false");
    ASSERT_TRUE(added);
    ASSERT_EQ(added->status, 200) << added->body;
    int id = nlohmann::json::parse(added->body)["id"];
    // Values of an edit are read as JSON, so 7 becomes a number and appears without quotes in the
    // app data. The empty web_link leaves no such key in the entry.
    auto set = adminPost(server.port(), "/admin/games/" + std::to_string(id), "token_no=7&web_link=");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->status, 200) << set->body;
    EXPECT_NE(appdata(server.port()).find(R"({"name":"Other","start_ad":false,"token_no":7})"), std::string::npos)
        << appdata(server.port());

    struct Bad {
        std::string path, form;
        int status;
    };
    // Each row has one fault: a value that isn't JSON, an unknown field, an id that doesn't exist,
    // an empty status, an unknown game, a slot out of range. The name sent to game 999 is valid
    // JSON, so the 404 comes from the id.
    for (const auto& bad : {Bad{"/admin/games/" + std::to_string(id), "start_ad=not%20json", 400},
                            Bad{"/admin/games/" + std::to_string(id), "colour=1", 400},
                            Bad{"/admin/games/999", "name=%22x%22", 404}, Bad{"/admin/status", "status=", 400},
                            Bad{"/admin/creatives/c1", "game_id=none&slot=1&title=T&link=L", 400},
                            Bad{"/admin/creatives/c1", "game_id=parking3d&slot=6&title=T&link=L", 400}}) {
        auto result = adminPost(server.port(), bad.path, bad.form);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, bad.status) << bad.path << " " << bad.form << ": " << result->body;
    }

    // %22 is a double quote, so the value is the JSON string "200" and not the number; the app
    // data must keep that type.
    auto status = adminPost(server.port(), "/admin/status", "status=%22200%22");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->status, 200);
    EXPECT_NE(appdata(server.port()).find(R"("status":"200")"), std::string::npos);

    auto creative = adminPost(server.port(), "/admin/creatives/pl-201", "game_id=parking3d&slot=2&title=Ferry&link=market%3A%2F%2Fx");
    ASSERT_TRUE(creative);
    EXPECT_EQ(creative->status, 200) << creative->body;
    httplib::Client client("127.0.0.1", server.port());
    auto picture = client.Get("/promo/creatives/pl-201.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    // The new creative took slot 2 of the game, and the one it displaced no longer has a picture.
    auto replaced = client.Get("/promo/creatives/pl-102.png");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->status, 404);
}

}  // namespace
