/*
 * Tests the server's public endpoints through real HTTP requests: app data, registration, device
 * reports, campaigns, clicks and pictures. A request is described by an Exchange, which the
 * fixture's send turns into a call and the test then compares with the expected status and text.
 * The server's stats command gives a second view, showing which requests left rows behind. Each
 * test has a fixture and server of its own, so the exact counts hold.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "tests/testkit/server_process.h"

namespace {

constexpr const char* kForm = "application/x-www-form-urlencoded";
// The tests below derive bad reports from this text by position: "apiKey=" is 7 characters long,
// so replacing one at index 7 spoils the first digit of the key. Keep apiKey first, and keep 16000
// in it only once.
constexpr const char* kDevice =
    "apiKey=5dc17f812607cc7ab013e759290b8566&deviceId=abc&deviceName=PC&ramSize=16000&osVersion=Linux%206.1&userType=1";

// One request with its expected answer. Some tests call send and check the result themselves, and
// then status and answerHas are mere fillers.
struct Exchange {
    const char* name;
    const char* method;
    const char* path;
    std::string body;
    const char* contentType;
    int status;
    const char* answerHas;
};

class ServerEndpoints : public ::testing::Test {
protected:
    // Body and content type count only for a POST; any method other than GET is sent as one.
    // Nothing is asserted here, so the caller must check that an answer came.
    httplib::Result send(const Exchange& e) {
        httplib::Client client("127.0.0.1", server.port());
        client.set_read_timeout(5, 0);
        if (std::string(e.method) == "GET") return client.Get(e.path);
        return client.Post(e.path, e.body, e.contentType);
    }
    // Runs the command beside the live server, so rows must be visible to another process as soon
    // as the request is answered.
    nlohmann::json stats() { return nlohmann::json::parse(server.command({"stats"}).out); }

    testkit::ServerProcess server;
};

TEST_F(ServerEndpoints, AnswerGoodAndBadInputs) {
    // The requests run in this order against one server, and their rows add up. Expected error
    // texts hold a backslash before inner quotes because the body is JSON. The last row passes the
    // size limit with 70000 letters, and its empty text matches any body, so only the 413 counts
    // there. In the picture row with %2f the decoded slashes make it an unknown path, not an
    // unknown creative.
    const Exchange exchanges[] = {
        {"appdata", "GET", "/game/appdata", "", "", 200, R"({"data":[{"name":"Parking Lot 3D","start_ad":true,"token_no":"6501","web_link":true}],"status":200})"},
        {"register", "POST", "/game/adddetails", "name=Parking&package_name=com.x&token_no=6501", kForm, 200, "registered"},
        {"register without token", "POST", "/game/adddetails", "name=Parking&package_name=com.x", kForm, 400, "missing field \\\"token_no\\\""},
        {"register empty name", "POST", "/game/adddetails", "name=&package_name=com.x&token_no=1", kForm, 400, "missing field \\\"name\\\""},
        {"register as text", "POST", "/game/adddetails", "name=a&package_name=b&token_no=1", "text/plain", 400, "expected an application/x-www-form-urlencoded form"},
        {"register bad escape", "POST", "/game/adddetails", "name=%zz&package_name=b&token_no=1", kForm, 400, "bad escape"},
        {"register twice named", "POST", "/game/adddetails", "name=a&name=b&package_name=b&token_no=1", kForm, 400, "given twice"},
        {"device", "POST", "/promo/userdata", kDevice, kForm, 200, "device recorded"},
        {"device bad key", "POST", "/promo/userdata", std::string(kDevice).replace(7, 1, "X"), kForm, 400, "apiKey must be 32 lowercase"},
        {"device ram not a number", "POST", "/promo/userdata", std::string(kDevice).replace(std::string(kDevice).find("16000"), 5, "16GB"), kForm, 400, "ramSize must be decimal digits"},
        {"device without id", "POST", "/promo/userdata", "apiKey=5dc17f812607cc7ab013e759290b8566&deviceName=PC&ramSize=1&osVersion=L&userType=1", kForm, 400, "missing field \\\"deviceId\\\""},
        {"campaign", "POST", "/promo/campaign", "gameId=parking3d&requestFrom=android", kForm, 200, R"("image":"/promo/creatives/pl-105.png")"},
        {"campaign unknown game", "POST", "/promo/campaign", "gameId=other&requestFrom=android", kForm, 404, "no campaign for this game"},
        {"campaign without source", "POST", "/promo/campaign", "gameId=parking3d", kForm, 400, "missing field \\\"requestFrom\\\""},
        {"click", "POST", "/promo/click", "creativeId=pl-103&requestFrom=android", kForm, 200, "click recorded"},
        {"click unknown creative", "POST", "/promo/click", "creativeId=pl-999&requestFrom=android", kForm, 404, "unknown creative"},
        {"click with no fields", "POST", "/promo/click", "", kForm, 400, "missing field \\\"creativeId\\\""},
        {"picture", "GET", "/promo/creatives/pl-101.png", "", "", 200, "PNG"},
        {"picture unknown", "GET", "/promo/creatives/pl-999.png", "", "", 404, "unknown creative"},
        {"picture bad id", "GET", "/promo/creatives/..%2f..%2fetc.png", "", "", 404, "unknown path"},
        {"unknown path", "GET", "/game/other", "", "", 404, "unknown path"},
        {"wrong method", "POST", "/game/appdata", "", kForm, 404, "unknown path"},
        {"body over the cap", "POST", "/game/adddetails", "name=" + std::string(70000, 'x'), kForm, 413, ""},
    };
    for (const Exchange& e : exchanges) {
        SCOPED_TRACE(e.name);
        auto result = send(e);
        // Stops at the first request without an answer, since reading status or body from an empty
        // result is not allowed.
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, e.status);
        EXPECT_NE(result->body.find(e.answerHas), std::string::npos) << result->body.substr(0, 200);
    }
    // Only the good requests left rows.
    nlohmann::json counts = stats();
    // Six other registrations with bad forms and one with too large a body were sent, so a count
    // above 1 means a refused one was stored.
    EXPECT_EQ(counts["registrations"], 1);
    EXPECT_EQ(counts["deviceReports"], 1);
    EXPECT_EQ(counts["clicks"], 1);
    // The click on the unknown creative must not appear; the one valid click is booked under its
    // own id.
    EXPECT_EQ(counts["clicksByCreative"]["pl-103"], 1);
}

TEST_F(ServerEndpoints, OutsideTextIsStoredAsDataNeverAsSql) {
    // The quote and bracket would end a text value if the name were pasted into a statement. The
    // token, once decoded, reads ' OR 1=1 and tries the same in another field.
    std::string name = "x'); DROP TABLE games; --";
    auto result = send({"", "POST", "/game/adddetails", "name=" + name + "&package_name=p&token_no=%27%20OR%201%3D1", kForm, 200, ""});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    auto appdata = send({"", "GET", "/game/appdata", "", "", 200, ""});
    ASSERT_TRUE(appdata);
    // The first game is still listed, so the games table was not dropped, and the count of 1 shows
    // that the odd text was stored as one ordinary row.
    EXPECT_NE(appdata->body.find("Parking Lot 3D"), std::string::npos);
    EXPECT_EQ(stats()["registrations"], 1);
}

TEST_F(ServerEndpoints, LogsOneLineARequestAndStopsCleanlyOnSigterm) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(send({"", "GET", "/game/appdata", "", "", 200, ""}));
    ASSERT_TRUE(send({"", "GET", "/nowhere", "", "", 404, ""}));
    // Stopping first means the log is complete, with its closing line, when it is read; 0 is the
    // exit code of an orderly end.
    EXPECT_EQ(server.stop(), 0);
    std::string log = server.log();
    size_t lines = 0;
    // Counts matches by searching on from one character after the last. Three requests must give
    // exactly three, so a line written twice fails as well as one left out.
    for (size_t at = log.find("GET /game/appdata 200"); at != std::string::npos; at = log.find("GET /game/appdata 200", at + 1))
        ++lines;
    EXPECT_EQ(lines, 3u);
    EXPECT_NE(log.find("GET /nowhere 404"), std::string::npos);
    EXPECT_NE(log.find("parking-server: stopped"), std::string::npos);
}

}  // namespace
