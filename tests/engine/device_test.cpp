#include <gtest/gtest.h>

#include <set>

#include "platform/engine/device.h"
#include "platform/engine/random.h"
#include "tests/testkit/engine_fixture.h"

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
    EXPECT_EQ(device.openedUrls(),
              (std::vector<std::string>{"https://example.com/privacy", "http://example.com",
                                        "market://details?id=com.example.game"}));
    EXPECT_TRUE(log.contains("Refused to open URL: file:///etc/passwd"));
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
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    engine::random::seed(7);
    for (int expected : first) EXPECT_EQ(engine::random::range(1, 3), expected);
    EXPECT_EQ(engine::random::range(5, 5), 5);
}

}  // namespace
