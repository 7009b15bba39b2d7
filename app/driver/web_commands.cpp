#include "app/driver/web_commands.h"

#include <chrono>

#include "app/driver/automation_driver.h"
#include "platform/web/web_client.h"

namespace app {
namespace {

constexpr float kDefaultSeconds = 10.0f;
constexpr float kMaxSeconds = 300.0f;

/// Frames until no request is in flight and the routines waiting on them have resumed, or until `seconds` of
/// real time are over; between frames the client waits briefly on its sockets. The requests still under way.
size_t stepUntilRequestsEnd(AutomationDriver& driver, float seconds) {
    engine::Engine& engine = driver.session().engine();
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    web::WebClient* client = engine.findService<web::WebClient>();
    long frames = 0;
    while (client && client->inFlight() > 0) {
        if (std::chrono::steady_clock::now() > until || frames >= AutomationDriver::kMaxFramesPerCommand)
            return client->inFlight();
        client->waitForActivity(5);
        driver.stepFrames(1);
        ++frames;
    }
    // The routines that waited on the last answers resume on the next frame.
    driver.stepFrames(1);
    return 0;
}

}  // namespace

void addWebCommands(AutomationDriver& driver) {
    driver.addCommand("requests", {0, 1}, [&driver](const AutomationDriver::Args& a) {
        const float seconds = a.words.empty() ? kDefaultSeconds : floatArg(a, 0, "seconds");
        if (!(seconds >= 0 && seconds <= kMaxSeconds)) throw DriverError("expected seconds from 0 to 300");
        const size_t pending = stepUntilRequestsEnd(driver, seconds);
        driver.say(pending == 0 ? "requests done" : "requests pending " + std::to_string(pending));
    });
}

}  // namespace app
