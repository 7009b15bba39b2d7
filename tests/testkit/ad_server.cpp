/*
 * Controls a test server's ad service by running the server program's ads command on the same
 * database, and passes the server's address to the engine's ad clients.
 */
#include "tests/testkit/ad_server.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/ads/ad_service.h"

namespace testkit {

AdServer::AdServer() {
    ads({"cap", "0"});
}

void AdServer::serve(engine::Engine& engine) {
    ads::adService(engine).setServerAddress(server_.address());
}

nlohmann::json AdServer::ads(const std::vector<std::string>& args) {
    std::vector<std::string> command{"ads"};
    command.insert(command.end(), args.begin(), args.end());
    CommandResult result = server_.command(command);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // With exceptions turned off, unreadable output gives a discarded JSON value.
    return nlohmann::json::parse(result.out, nullptr, false);
}

void AdServer::fill(const std::string& network, const std::string& unit, double rate) {
    std::ostringstream text;
    text << rate;
    ads({"set", network, unit, "--fill", text.str()});
}

}  // namespace testkit
