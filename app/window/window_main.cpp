#include "app/window/window_main.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/driver/automation_driver.h"
#include "app/window/window_front.h"
#include "platform/engine/system.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);
constexpr float kLongestStep = 0.1f;

/// Draws each frame a script steps, at the end of the frame.
class ScriptPresenter : public engine::System {
public:
    explicit ScriptPresenter(WindowFront& front) : front_(front) {}
    void frameEnd(float) override {
        front_.ignoreInput();
        front_.draw();
        front_.present();
    }

private:
    WindowFront& front_;
};

int playScript(WindowFront& front, GameSession& session, const AppOptions& options) {
    AutomationDriver driver(session, std::cout, options.frameTime);
    ScriptPresenter presenter(front);
    front.engine().addSystem(&presenter);
    int code = 0;
    if (options.script == "-") {
        code = driver.run(std::cin, std::cerr);
    } else if (std::ifstream file(options.script); file) {
        code = driver.run(file, std::cerr);
    } else {
        std::cerr << "error: cannot read script " << options.script << "\n";
        code = 2;
    }
    front.engine().removeSystem(&presenter);
    return code;
}

// Each frame steps the real time since the last one (at most 0.1 s, so a stall does not fling the car),
// then waits out the rest of a 60th of a second.
void play(WindowFront& front) {
    auto last = Clock::now();
    // The exit prompt's yes asks the engine to quit; closing the window does too.
    while (!front.engine().quitRequested() && front.readInput()) {
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        front.engine().step(std::min(dt, kLongestStep));
        front.draw();
        front.present();
        std::this_thread::sleep_until(now + kFramePeriod);
    }
}

}  // namespace

int runWindow(GameSession& session, const AppOptions& options) {
    try {
        render::WindowOptions window;
        window.width = options.windowWidth;
        window.height = options.windowHeight;
        WindowFront front(session, window);
        if (!options.script.empty()) {
            int code = playScript(front, session, options);
            if (code != 0 || session.engine().quitRequested()) return code;
        }
        if (session.engine().activeScene() < 0) session.loadFirstScene();
        if (!options.screenshot.empty()) {
            // Without a script the picture is the first scene's first frame.
            if (options.script.empty()) session.engine().step(options.frameTime);
            return front.screenshot(options.screenshot) ? 0 : 1;
        }
        play(front);
        return 0;
    } catch (const std::runtime_error& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace app
