/*
 * Drives WebRequest from sending to its result, body, error text and decoded texture. Several
 * tests talk to one server process shared by the suite; those that need the exact request bytes or
 * a misbehaving host start a RawPeer of their own. Tests that need an answer step engine frames
 * after send() until the request is done and then check it. An offline device is the exception,
 * since the request fails within send() itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "platform/engine/device.h"
#include "platform/web/web_client.h"
#include "platform/web/web_request.h"
#include "tests/testkit/engine_fixture.h"
#include "tests/testkit/raw_peer.h"
#include "tests/testkit/server_process.h"
#include "tests/testkit/web_wait.h"

namespace {

using web::Result;
using web::WebRequest;

class WebRequestTest : public testkit::EngineTest {
protected:
    // The server is started once for the suite rather than per test, so changes one test makes on
    // it can be seen by those that run later.
    static void SetUpTestSuite() { server_ = std::make_unique<testkit::ServerProcess>(); }
    static void TearDownTestSuite() { server_.reset(); }

    // A fresh device is offline and would fail a request at once, so the network is switched on
    // before each test. The offline test switches it off again in its body.
    void SetUp() override { engine.device().setReachability(engine::Reachability::ViaLocalArea); }

    /// Sends the request and steps frames until it is done.
    void fetch(WebRequest& request) {
        (void)request.send(engine);
        // ASSERT_TRUE returns from fetch() only. If the wait runs out, the calling test still goes
        // on to its own checks.
        ASSERT_TRUE(testkit::stepUntil(engine, [&] { return request.isDone(); })) << request.url();
    }
    static std::string url(const std::string& path) { return server_->address() + path; }

    static std::unique_ptr<testkit::ServerProcess> server_;
};
std::unique_ptr<testkit::ServerProcess> WebRequestTest::server_;

TEST_F(WebRequestTest, GetAndFormPostReachTheServer) {
    WebRequest get = WebRequest::get(url("/game/appdata"));
    fetch(get);
    EXPECT_EQ(get.result(), Result::Success);
    EXPECT_EQ(get.responseCode(), 200);
    EXPECT_NE(get.text().find("\"data\""), std::string::npos);
    EXPECT_EQ(get.error(), "");

    web::Form form;
    form.addField("name", "Parking Lot 3D");
    form.addField("package_name", "com.parkinglot.drive3d");
    form.addField("token_no", "6501");
    WebRequest post = WebRequest::post(url("/game/adddetails"), form);
    fetch(post);
    EXPECT_EQ(post.result(), Result::Success) << post.text();
    EXPECT_NE(post.text().find("registered"), std::string::npos);
}

TEST_F(WebRequestTest, PostSendsTheFieldsUrlEncodedInTheirOrder) {
    testkit::RawPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    web::Form form;
    form.addField("zeta", "last letter");
    form.addField("alpha", "a&b=c");
    form.addField("empty", "");
    WebRequest post = WebRequest::post(peer.address() + "/form", form);
    fetch(post);
    EXPECT_EQ(post.text(), "ok");
    std::string request = peer.lastRequest();
    // rfind with start position 0 can match only at the very beginning, so this tests for a
    // prefix.
    EXPECT_EQ(request.rfind("POST /form HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos)
        << request;
    // Matching the blank line together with the body proves that nothing stands before or after
    // the fields. They stay in the order added, not sorted, and the empty field is still sent as
    // "empty=".
    EXPECT_TRUE(request.ends_with("\r\n\r\nzeta=last%20letter&alpha=a%26b%3Dc&empty=")) << request;
}

TEST_F(WebRequestTest, HttpErrorDeliversItsBodyAndNetworkFailuresGiveTheTransportsText) {
    testkit::RawPeer garbage("this is not HTTP at all\r\n\r\n");
    testkit::RawPeer silent{testkit::RawPeer::Silent{}};
    int closedPort = 0;
    {
        // This peer exists only to obtain a port number. It is destroyed at the end of the block,
        // so the port has no listener by the time the "refused" case connects to it.
        testkit::RawPeer gone{testkit::RawPeer::Silent{}};
        closedPort = gone.port();
    }
    struct Case {
        const char* name;
        std::string url;
        double timeout;
        Result result;
        // Stays 0 when no HTTP answer was received, which sets a connection error apart from the
        // 404 case.
        long status;
        const char* errorHas;
        const char* bodyHas;
    };
    const Case cases[] = {
        {"http error", url("/no/such/path"), 0, Result::ProtocolError, 404, "HTTP error 404", "unknown path"},
        {"refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/", 0, Result::ConnectionError, 0,
         "onnect", ""},
        {"garbage", garbage.address() + "/", 0, Result::ConnectionError, 0, "", ""},
        {"never answers", silent.address() + "/", 0.3, Result::ConnectionError, 0, "timed out", ""},
        {"not http", "file:///etc/hostname", 0, Result::ConnectionError, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebRequest request = WebRequest::get(c.url);
        request.setTimeout(c.timeout);
        fetch(request);
        EXPECT_EQ(request.result(), c.result);
        EXPECT_EQ(request.responseCode(), c.status);
        EXPECT_FALSE(request.error().empty());
        // Searching for an empty string succeeds at position 0, so rows with "" accept any
        // wording, though the line above still demands some error text. "onnect" leaves the case
        // of the first letter open.
        EXPECT_NE(request.error().find(c.errorHas), std::string::npos) << request.error();
        EXPECT_NE(request.text().find(c.bodyHas), std::string::npos) << request.text();
        // The log entry is required only for connection errors; the 404 case makes no demand on
        // the log.
        if (c.result == Result::ConnectionError) {
            EXPECT_TRUE(log.contains("Web request failed: " + c.url));
        }
    }
}

TEST_F(WebRequestTest, OfflineDeviceFailsEveryRequestAtOnceWithoutTraffic) {
    engine.device().setReachability(engine::Reachability::NotReachable);
    WebRequest request = WebRequest::get(url("/game/appdata?offline-probe"));
    (void)request.send(engine);
    // No frame has been stepped yet, so send() alone must have finished the request.
    EXPECT_TRUE(request.isDone());
    EXPECT_TRUE(request.isNetworkError());
    EXPECT_NE(request.error().find("offline"), std::string::npos);
    WebRequest picture = WebRequest::getTexture(url("/promo/creatives/pl-101.png"));
    (void)picture.send(engine);
    EXPECT_TRUE(picture.isNetworkError());
    // Even a picture request that never left the device has a texture to hand out, one pixel wide.
    EXPECT_EQ(picture.texture()->width(), 1);
    // A few frames give any delayed work the chance to show up. The null below then means that
    // neither send() created a WebClient on this engine.
    stepFrames(3);
    EXPECT_EQ(engine.findService<web::WebClient>(), nullptr);
}

TEST_F(WebRequestTest, ARequestGoesThroughTheEngineItIsSentOnNotTheNewest) {
    engine::Engine newer;  // offline, as a fresh device is
    WebRequest request = WebRequest::get(url("/game/appdata"));
    fetch(request);
    EXPECT_EQ(request.result(), Result::Success) << request.error();
    // Success alone shows the request avoided the offline engine; the missing client also shows
    // that nothing was set up there.
    EXPECT_EQ(newer.findService<web::WebClient>(), nullptr);
}

TEST_F(WebRequestTest, PicturesDecodeAndAnythingElseLeavesTheOneByOneTexture) {
    WebRequest good = WebRequest::getTexture(url("/promo/creatives/pl-101.png"));
    WebRequest missing = WebRequest::getTexture(url("/promo/creatives/none.png"));
    WebRequest text = WebRequest::getTexture(url("/game/appdata"));
    for (WebRequest* r : {&good, &missing, &text}) fetch(*r);
    EXPECT_EQ(good.result(), Result::Success);
    EXPECT_EQ(good.texture()->width(), 512);
    EXPECT_EQ(good.texture()->height(), 256);
    EXPECT_EQ(missing.result(), Result::ProtocolError);
    // One request failed with an HTTP error and the other fetched a body that is not a picture.
    // Both must end with the same 1 by 1 texture.
    for (WebRequest* r : {&missing, &text}) {
        EXPECT_EQ(r->texture()->width(), 1);
        EXPECT_EQ(r->texture()->height(), 1);
    }
}

TEST_F(WebRequestTest, BodiesOverTheCapsFailCleanly) {
    testkit::TempDir dir;
    auto write = [&](const char* name, size_t bytes) {
        std::ofstream out(dir / name, std::ios::binary);
        std::string chunk(4096, 'x');
        // Writes whole 4096-byte chunks, so a size that is no multiple of 4096 would be rounded
        // up. Both sizes used here divide evenly: 2 MiB takes 512 chunks.
        for (size_t done = 0; done < bytes; done += chunk.size()) out.write(chunk.data(), chunk.size());
        return (dir / name).string();
    };
    for (auto [slot, id, size] :
         {std::tuple{4, "big-2", size_t{2} << 20}, std::tuple{5, "big-9", size_t{9} << 20}}) {
        // The second round adds the same campaign again and still expects exit code 0.
        auto result = server_->command({"campaign", "add", "caps", "Caps"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        result = server_->command({"campaign", "creative", "caps", std::to_string(slot), id, "Big",
                                   "market://x", "--picture", write(id, size)});
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }
    // The 2 MiB file (2097152 bytes) is over the 1048576-byte cap for text but under the
    // 8388608-byte cap for pictures. As a picture it therefore downloads successfully and only
    // fails to decode, being all 'x'. The 9 MiB file (9437184 bytes) is over the picture cap too.
    WebRequest text = WebRequest::get(url("/promo/creatives/big-2.png"));
    WebRequest brokenPicture = WebRequest::getTexture(url("/promo/creatives/big-2.png"));
    WebRequest hugePicture = WebRequest::getTexture(url("/promo/creatives/big-9.png"));
    for (WebRequest* r : {&text, &brokenPicture, &hugePicture}) fetch(*r);
    EXPECT_TRUE(text.isNetworkError());
    EXPECT_EQ(text.error(), "Response body larger than 1048576 bytes");
    EXPECT_EQ(text.text(), "");
    EXPECT_EQ(brokenPicture.result(), Result::Success);
    EXPECT_EQ(brokenPicture.texture()->width(), 1);
    EXPECT_TRUE(hugePicture.isNetworkError());
    EXPECT_EQ(hugePicture.error(), "Response body larger than 8388608 bytes");
    EXPECT_EQ(hugePicture.texture()->width(), 1);
}

/// Awaits one request in a routine and records where and when it resumed.
class Fetcher : public engine::Component {
public:
    std::string address;
    // -1 means the point has not been reached; the resume test waits until resumedInFrame is 0 or
    // more.
    long sentInFrame = -1, resumedInFrame = -1;
    std::thread::id resumedOn;
    std::string body;

    // Starting the routine on this component ties the two together, so destroying the component
    // also ends the wait.
    void start() override { engine().startRoutine(*this, run()); }

private:
    engine::Routine run() {
        // The request is a local of the coroutine, so it stays alive across the co_await and goes
        // away with the routine.
        WebRequest request = WebRequest::get(address);
        sentInFrame = engine().clock().frameCount;
        co_await request.send(engine());
        resumedInFrame = engine().clock().frameCount;
        resumedOn = std::this_thread::get_id();
        body = request.text();
    }
};

TEST_F(WebRequestTest, AWaitingRoutineResumesOnALaterFrameOnTheMainThread) {
    auto* fetcher = engine.createObject("Fetcher", nullptr)->addComponent<Fetcher>();
    // The address is set after addComponent(), which works only because start() runs later, once
    // frames are stepped.
    fetcher->address = url("/game/appdata");
    ASSERT_TRUE(testkit::stepUntil(engine, [&] { return fetcher->resumedInFrame >= 0; }));
    EXPECT_GT(fetcher->resumedInFrame, fetcher->sentInFrame);
    EXPECT_EQ(fetcher->resumedOn, std::this_thread::get_id());
    EXPECT_NE(fetcher->body.find("\"status\":200"), std::string::npos);
}

TEST_F(WebRequestTest, DestroyingTheWaitingComponentDropsItsTransfer) {
    testkit::RawPeer silent{testkit::RawPeer::Silent{}};
    engine::GameObject* object = engine.createObject("Fetcher", nullptr);
    object->addComponent<Fetcher>()->address = silent.address() + "/";
    // Lets start() run and the routine send its request, so that there is a transfer to drop.
    stepFrames(2);
    auto& client = engine.service<web::WebClient>();
    EXPECT_EQ(client.inFlight(), 1u);
    engine.destroy(object);
    stepFrames(2);
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(WebRequestTest, FivePicturesDownloadSideBySide) {
    std::vector<WebRequest> pictures;
    for (int i = 1; i <= 5; ++i) {
        // The vector grows without a reserve, so requests already sent can be relocated while
        // their transfers are pending. A WebRequest has to survive that.
        pictures.push_back(
            WebRequest::getTexture(url("/promo/creatives/pl-10" + std::to_string(i) + ".png")));
        (void)pictures.back().send(engine);
    }
    // Counted before any frame is stepped: all five transfers must be under way together, not
    // queued one after another.
    EXPECT_EQ(engine.service<web::WebClient>().inFlight(), 5u);
    ASSERT_TRUE(testkit::stepUntil(engine, [&] {
        return std::all_of(pictures.begin(), pictures.end(), [](auto& p) { return p.isDone(); });
    }));
    for (auto& p : pictures) EXPECT_EQ(p.texture()->width(), 512) << p.url();
}

}  // namespace
