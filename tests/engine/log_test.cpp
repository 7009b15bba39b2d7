#include <gtest/gtest.h>

#include "platform/engine/log.h"

namespace {

// What the player must see reaches standard error once: through the console sink when there is one.
TEST(LogTest, ANoticeAlsoReachesStandardErrorExactlyOnce) {
    for (const bool withConsole : {false, true}) {
        engine::ScopedLogCapture log;
        engine::ConsoleSink console;
        if (withConsole) engine::addLogSink(&console);
        testing::internal::CaptureStderr();
        engine::notice("progress is kept in memory");
        engine::log("an ordinary line");
        const std::string err = testing::internal::GetCapturedStderr();
        if (withConsole) engine::removeLogSink(&console);
        EXPECT_TRUE(log.contains("progress is kept in memory"));
        EXPECT_EQ(err, withConsole ? "progress is kept in memory\nan ordinary line\n"
                                   : "progress is kept in memory\n");
    }
}

}  // namespace
