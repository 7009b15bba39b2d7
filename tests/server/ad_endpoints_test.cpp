/*
 * Tests the ad side of the server over real HTTP: asking for an ad, reporting what happened to it,
 * and changing the rules by command line or admin endpoint. The framework builds a new fixture for
 * each test, so each has its own server process and its settings don't reach the next test. An ad
 * is requested first, and the adId in its answer then ties later events to it. Rules set through
 * either route are checked by their effect on later requests, and totals are read back through the
 * server's own command.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "tests/testkit/server_process.h"

namespace {

constexpr const char* kForm = "application/x-www-form-urlencoded";
constexpr const char* kToken = "admin-ads-2c81f0";

class AdEndpoints : public ::testing::Test {
protected:
    // Opens a new client for each call. The result is false when no answer came at all, which
    // differs from an answer with an error status.
    httplib::Result post(const std::string& path, const std::string& body,
                         const httplib::Headers& headers = {}) {
        httplib::Client client("127.0.0.1", server.port());
        // Must stay well above any delay a test configures, such as the 300 ms below, or the wait
        // would look like a lost connection.
        client.set_read_timeout(10, 0);
        return client.Post(path, headers, body, kForm);
    }
    // Turns a refusal into an object such as {"failed": 503}, or -1 when no answer came, so
    // callers can compare either outcome. Reading "fill" from such an object gives null, which
    // equals neither true nor false, so an error can't pass for a missing fill.
    nlohmann::json ask(const std::string& body) {
        auto result = post("/ads/request", body);
        if (!result || result->status != 200) return {{"failed", result ? result->status : -1}};
        return nlohmann::json::parse(result->body);
    }
    // Needs the "ad" object of a filled answer, since the adId is read from it. Returns the status
    // alone, or -1 without an answer.
    int event(const nlohmann::json& ad, const std::string& kind) {
        auto result =
            post("/ads/event", "adId=" + std::to_string(ad["adId"].get<long long>()) + "&event=" + kind);
        return result ? result->status : -1;
    }
    // Serves commands that change settings as well as the list, since both print JSON. Output that
    // doesn't parse throws and so fails the test.
    nlohmann::json listing(const std::vector<std::string>& args) {
        testkit::CommandResult r = server.command(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(r.out);
    }

    testkit::ServerProcess server{std::map<std::string, std::string>{{"PARKING_SERVER_ADMIN_TOKEN", kToken}}};
};

TEST_F(AdEndpoints, AnswerGoodAndBadRequests) {
    struct Exchange {
        const char* name;
        const char* path;
        std::string body;
        int status;
        const char* answerHas;
    };
    // The last field is a piece of text the body must contain. Error texts arrive inside JSON,
    // where quotes are escaped, so the expected strings carry a backslash before each inner quote.
    // In the adId row, %20 decodes to a space and the value becomes "1 OR 1", which must be
    // refused as a whole instead of being read as 1.
    const Exchange exchanges[] = {
        {"interstitial", "/ads/request", "network=admob&unit=ca-app-1&device=d1&format=interstitial", 200,
         R"("format":"interstitial")"},
        {"rewarded", "/ads/request", "network=audience&unit=fb-vdo&device=d1&format=rewarded", 200,
         R"("seconds":15)"},
        {"unity placement types itself", "/ads/request", "network=unity&unit=rewardedVideo&device=d1", 200,
         R"("format":"rewarded")"},
        {"unknown network", "/ads/request", "network=other&unit=u&device=d1", 400, "unknown network"},
        {"bad format", "/ads/request", "network=admob&unit=u&device=d1&format=banner", 400, "format must be"},
        {"no device", "/ads/request", "network=admob&unit=u", 400, "missing field \\\"device\\\""},
        {"event of unknown ad", "/ads/event", "adId=99999&event=impression", 404, "unknown ad"},
        {"event not a number", "/ads/event", "adId=1%20OR%201&event=impression", 400, "adId must be decimal"},
        {"event unknown kind", "/ads/event", "adId=1&event=install", 400, "event must be"},
    };
    for (const Exchange& e : exchanges) {
        SCOPED_TRACE(e.name);
        auto result = post(e.path, e.body);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, e.status);
        EXPECT_NE(result->body.find(e.answerHas), std::string::npos) << result->body;
    }
    httplib::Client client("127.0.0.1", server.port());
    auto picture = client.Get("/ads/creatives/ad-201.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    // A PNG file starts with one non-text byte, followed by the letters PNG, hence the offset of
    // 1.
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");
    EXPECT_EQ(client.Get("/ads/creatives/ad-999.png")->status, 404);
}

TEST_F(AdEndpoints, FillRatesDelaysAndErrorsComeFromTheData) {
    listing({"ads", "set", "admob", "empty-unit", "--fill", "0"});
    listing({"ads", "set", "admob", "broken-unit", "--error", "503"});
    // The star stands for the units of that network without a name of their own here; the request
    // below uses the unit "any" and is still delayed.
    listing({"ads", "set", "audience", "*", "--delay-ms", "300"});
    EXPECT_EQ(ask("network=admob&unit=empty-unit&device=d&format=interstitial")["reason"], "no fill");
    EXPECT_EQ(ask("network=admob&unit=broken-unit&device=d&format=interstitial")["failed"], 503);
    EXPECT_EQ(ask("network=admob&unit=other-unit&device=d&format=interstitial")["fill"], true);
    // A steady clock is used because a change of the system time can't move it.
    auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(ask("network=audience&unit=any&device=d&format=rewarded")["fill"], true);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(300));
    nlohmann::json counts = listing({"ads", "list"})["counts"];
    // The four requests include the one answered with 503 and the one without fill; only the last
    // two were filled.
    EXPECT_EQ(counts["requests"], 4);
    EXPECT_EQ(counts["fills"], 2);
}

TEST_F(AdEndpoints, ShownViewsAndTapsAreRowsAndAnInterstitialCapsTheDevice) {
    // Both ads are fetched before anything is shown, because the cap would refuse an interstitial
    // afterwards.
    nlohmann::json first = ask("network=admob&unit=u1&device=phone&format=interstitial")["ad"];
    nlohmann::json video = ask("network=unity&unit=rewardedVideo&device=phone")["ad"];
    EXPECT_EQ(ask("network=audience&unit=u2&device=phone&format=interstitial")["fill"], true)
        << "an interstitial loaded but not shown does not count";
    EXPECT_EQ(event(first, "impression"), 200);
    // The repeat must get 200 as well, so a client may resend a report without harm; the total of
    // 2 impressions below is this ad and the video, once each.
    EXPECT_EQ(event(first, "impression"), 200) << "a repeat is answered but recorded once";
    EXPECT_EQ(event(first, "click"), 200);
    EXPECT_EQ(event(video, "impression"), 200);
    EXPECT_EQ(event(video, "complete"), 200);
    // This asks another network than the one whose ad was shown, so the cap holds for the device
    // across networks.
    nlohmann::json capped = ask("network=unity&unit=video&device=phone");
    EXPECT_EQ(capped["fill"], false);
    EXPECT_EQ(capped["reason"], "frequency cap");
    EXPECT_EQ(ask("network=admob&unit=u1&device=tablet&format=interstitial")["fill"], true) << "other device";
    EXPECT_EQ(ask("network=admob&unit=v1&device=phone&format=rewarded")["fill"], true)
        << "videos are not capped";
    // A cap of 0 switches the limit off, and the same request from the same phone is filled at
    // once.
    listing({"ads", "cap", "0"});
    EXPECT_EQ(ask("network=admob&unit=u1&device=phone&format=interstitial")["fill"], true);
    server.stop();
    // The command works on the stored data, so it still answers after the server process has
    // ended.
    nlohmann::json counts = listing({"ads", "list"})["counts"];
    EXPECT_EQ(counts["impressions"], 2);
    EXPECT_EQ(counts["clicks"], 1);
    EXPECT_EQ(counts["completions"], 1);
}

TEST_F(AdEndpoints, TheAdminEndpointsNeedTheTokenAndCheckValues) {
    httplib::Headers admin{{"Authorization", std::string("Bearer ") + kToken}};
    // No header gives 401, a wrong token 403.
    EXPECT_EQ(post("/admin/ads/units", "network=admob&unit=u&fill=0")->status, 401);
    EXPECT_EQ(
        post("/admin/ads/units", "network=admob&unit=u&fill=0", {{"Authorization", "Bearer no"}})->status,
        403);
    struct Change {
        std::string body;
        int status;
    };
    // The first six each break one rule: fill above 1, fill not a number, an error code that means
    // success, an unknown field, an unknown network, a delay too long. The last two are valid and
    // store a fill of 0 for the units asked about next.
    for (const Change& c :
         {Change{"network=admob&unit=u&fill=1.5", 400}, Change{"network=admob&unit=u&fill=half", 400},
          Change{"network=admob&unit=u&error=200", 400}, Change{"network=admob&unit=u&colour=red", 400},
          Change{"network=mail&unit=u&fill=0", 400}, Change{"network=admob&unit=u&delay_ms=99999", 400},
          Change{"network=admob&unit=x%27%3B%20DROP%20TABLE%20ad_units%3B--&fill=0", 200},
          Change{"network=admob&unit=u&fill=0", 200}}) {
        auto result = post("/admin/ads/units", c.body, admin);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status) << c.body << ": " << result->body;
    }
    EXPECT_EQ(ask("network=admob&unit=u&device=d&format=interstitial")["fill"], false);
    // Sent here without escapes, the unit must equal the name stored from the escaped form above.
    // A refusal to fill shows that the name was kept letter for letter and that the table still
    // exists.
    EXPECT_EQ(ask("network=admob&unit=x'; DROP TABLE ad_units;--&device=d&format=interstitial")["fill"],
              false);
    EXPECT_EQ(post("/admin/ads/cap", "seconds=-1", admin)->status, 400);
    EXPECT_EQ(post("/admin/ads/cap", "seconds=30", admin)->status, 200);
    httplib::Client client("127.0.0.1", server.port());
    auto listed = client.Get("/admin/ads", admin);
    ASSERT_TRUE(listed);
    // Still 30, so the refused -1 left no trace; JSON numbers compare by value, whether written 30
    // or 30.0.
    EXPECT_EQ(nlohmann::json::parse(listed->body)["frequencyCapSeconds"], 30.0);
}

}  // namespace
