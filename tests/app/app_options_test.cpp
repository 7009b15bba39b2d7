#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver/app_options.h"

namespace {

std::optional<std::string> parse(std::vector<std::string> args, app::AppOptions& out) {
    args.insert(args.begin(), "parking");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return app::parseOptions(static_cast<int>(argv.size()), argv.data(), out);
}

TEST(AppOptions, WindowSizeIsWidthByHeightWithinBounds) {
    struct Case {
        const char* value;
        bool valid;
        int width, height;
    } cases[] = {
        {"1024x768", true, 1024, 768},   {"2520x1080", true, 2520, 1080}, {"1280", false, 1280, 720},
        {"x720", false, 1280, 720},      {"10x10", false, 1280, 720},     {"1280x720x2", false, 1280, 720},
        {"99999x720", false, 1280, 720},
    };
    for (const Case& c : cases) {
        app::AppOptions options;
        auto error = parse({"--window", c.value}, options);
        EXPECT_EQ(!error, c.valid) << c.value;
        EXPECT_EQ(options.windowWidth, c.width) << c.value;
        EXPECT_EQ(options.windowHeight, c.height) << c.value;
    }
}

}  // namespace
