/*
 * Checks the device's link opening, its machine information and the seeded random numbers.
 * Headless, an accepted link is just recorded, which lets the first test compare the list. The
 * opener test turns that off and runs a real shell script, using files in a temporary folder to
 * talk to it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/engine/device.h"
#include "platform/engine/random.h"
#include "tests/testkit/engine_fixture.h"
#include "tests/testkit/temp_dir.h"

namespace {

class DeviceTest : public testkit::EngineTest {};

TEST_F(DeviceTest, OpensOnlyWebAndStoreLinksAndRecordsThemHeadless) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"market://details?id=com.example.game", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://", false},
        {"", false},
    };
    engine::Device& device = engine.device();
    for (const Case& c : cases) EXPECT_EQ(device.openUrl(c.url), c.opens) << c.url;
    // Refused addresses leave no entry, and the accepted ones keep the order of the calls.
    EXPECT_EQ(device.openedUrls(),
              (std::vector<std::string>{"https://example.com/privacy", "http://example.com",
                                        "market://details?id=com.example.game"}));
    EXPECT_TRUE(log.contains("Refused to open URL: file:///etc/passwd"));
}

// The opener stands in for a browser that stays open: it waits until the test lets it go, then fails.
TEST_F(DeviceTest, AnOpenerRunsDetachedAndIsReapedByTheFrameLoopWithoutWaitingForIt) {
    testkit::TempDir dir;
    const std::filesystem::path opener = dir / "opener";
    // The script first writes its session id, the sixth field of its stat entry under /proc, then
    // polls for the file "go". It gives up after 1000 waits of 0.01 s, about 10 s, so it can't
    // linger if the test ends early.
    std::ofstream(opener) << "#!/bin/sh\n"
                          << "cut -d' ' -f6 /proc/$$/stat > '" << (dir / "session").string() << "'\n"
                          << "for i in $(seq 1000); do [ -e '" << (dir / "go").string()
                          << "' ] && exit 3; sleep 0.01; done\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    engine::Device& device = engine.device();
    device.setHeadless(false);
    device.setOpener(opener.string());

    ASSERT_TRUE(device.openUrl("https://example.com/promo"));
    stepFrames(3);
    // The script can't have ended yet, because "go" doesn't exist. A count of 1 therefore means
    // the call returned while its process was alive.
    EXPECT_EQ(device.openersRunning(), 1u) << "the opener did not wait: openUrl blocked until it ended";
    std::ofstream(dir / "go") << "go";
    // Finished openers are collected while frames are stepped, so sleeping alone would not lower
    // the count. The limit is 500 rounds of 10 ms, about 5 s.
    for (int frame = 0; frame < 500 && device.openersRunning() > 0; ++frame) {
        usleep(10000);
        stepFrames(1);
    }
    EXPECT_EQ(device.openersRunning(), 0u);
    EXPECT_TRUE(log.contains("The link opener failed for https://example.com/promo (exit status 3)"));
    std::ifstream session(dir / "session");
    long openerSession = 0;
    session >> openerSession;
    // Stays 0 if the file is missing or unreadable, which would otherwise pass as a different
    // session.
    EXPECT_GT(openerSession, 0);
    EXPECT_NE(openerSession, static_cast<long>(getsid(0))) << "the opener shares the game's session";
}

TEST_F(DeviceTest, ReportsTheRealMachine) {
    engine::Device& device = engine.device();
    EXPECT_FALSE(device.uniqueId().empty());
    EXPECT_FALSE(device.model().empty());
    EXPECT_FALSE(device.operatingSystem().empty());
    EXPECT_GT(device.memoryMb(), 0);
}

TEST(RandomTest, RangeIsHalfOpenAndSeedable) {
    engine::random::seed(7);
    std::vector<int> first;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        int value = engine::random::range(1, 3);
        first.push_back(value);
        seen.insert(value);
    }
    // The upper bound is left out: range(1, 3) gives 1 or 2.
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    engine::random::seed(7);
    for (int expected : first) EXPECT_EQ(engine::random::range(1, 3), expected);
    // An empty range returns its lower bound.
    EXPECT_EQ(engine::random::range(5, 5), 5);
}

}  // namespace
