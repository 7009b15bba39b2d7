/*
 * Tests how command-line arguments become AppOptions: which window sizes and server addresses are
 * accepted, and what the options hold after a refusal. parseOptions returns a message when
 * something is wrong, so an empty optional means success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver/app_options.h"

namespace {

// Puts a program name in front, as a real argv has one, before taking any pointers, because the
// insertion moves the strings. The pointers lead into this function's own copy of args and stay
// valid for the call.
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
        // A refused size must leave the defaults whole: "x720" still gives 1280 by 720.
        EXPECT_EQ(!error, c.valid) << c.value;
        EXPECT_EQ(options.windowWidth, c.width) << c.value;
        EXPECT_EQ(options.windowHeight, c.height) << c.value;
    }
}

TEST(AppOptions, ServerIsAnHttpAddress) {
    for (const char* good : {"http://127.0.0.1:8080", "https://games.example.com/"}) {
        app::AppOptions options;
        EXPECT_FALSE(parse({"--server", good}, options)) << good;
        EXPECT_EQ(options.server, good);
    }
    for (std::vector<std::string> bad : {std::vector<std::string>{"--server"}, {"--server", "localhost:8080"},
                                         {"--server", "file:///etc/passwd"}}) {
        app::AppOptions options;
        auto error = parse(bad, options);
        ASSERT_TRUE(error);
        EXPECT_NE(error->find("--server needs an http:// or https:// address"), std::string::npos) << *error;
    }
}

}  // namespace
