#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/driver/automation_driver.h"
#include "app/driver/game_session.h"
#include "platform/engine/camera.h"
#include "platform/engine/device.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/render/gl_api.h"
#include "platform/render/renderer.h"
#include "platform/render/screenshot.h"
#include "platform/render/window.h"
#include "tests/testkit/temp_dir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 1280, kHeight = 720;

/// The busiest level of all: the scene and level index with the most active mesh renderers, driven a little
/// after its intro, in a 1280x720 window. Run it under a display (bench/render_fps.sh uses a virtual one).
class BusiestLevel {
public:
    BusiestLevel() {
        options_.headless = true;
        options_.dataDir = dir_.path().string();
        session_ = std::make_unique<app::GameSession>(options_);
        findBusiest();
        std::cerr << "busiest level: scene " << scene_ << ", level " << level_ << ", "
                  << (renderers_ ? std::to_string(renderers_) + " mesh renderers" : "chosen by PARKING_BENCH_LEVEL")
                  << "\n";
        run("pref set int Mode 1\npref set int LevelID " + std::to_string(level_) +
            "\npref set int CarID 0\nscene " + std::to_string(scene_) +
            "\nseconds 8\ncall LevelManager.startEngineButton\nkey down up\nseconds 2\nkey up up\n");
        window_ = std::make_unique<render::Window>(render::WindowOptions{"bench", kWidth, kHeight, false});
        renderer_ = std::make_unique<render::Renderer>(window_->dialect());
    }

    /// One frame of the game as the window runs it: a step, the picture, and presenting it. With
    /// PARKING_BENCH_STILL set the game is not stepped: the same moment is drawn again and again, so the view
    /// stays where the measurement starts (the chase camera behind the car on its road) and only drawing is
    /// measured; otherwise the car rolls on and comes to rest where it happens to.
    void frame() {
        if (!still_) session_->engine().step(kFrame);
        renderer_->renderFrame(session_->engine(), kWidth, kHeight);
        window_->present();
    }
    void setQuality(int level) { session_->engine().device().setQualityLevel(level); }
    /// Looks down on the level from high above, through a camera that outranks the level's own.
    void overlook(bool on) {
        if (!overview_) overview_ = makeOverview();
        overview_->setActive(on);
    }
    int drawnObjects() const { return renderer_->scene().drawnObjects(); }
    /// Draws a few frames and writes the last one's picture.
    void photograph(const std::string& path) {
        for (int i = 0; i < 3; ++i) frame();
        session_->engine().step(kFrame);
        renderer_->renderFrame(session_->engine(), kWidth, kHeight);
        render::writePng(render::readFramebuffer(kWidth, kHeight), path);
        window_->present();
    }

private:
    void run(const std::string& script) {
        std::ostringstream out, err;
        std::istringstream in(script);
        app::AutomationDriver driver(*session_, out, kFrame);
        if (driver.run(in, err) != 0) std::cerr << err.str();
    }
    void findBusiest() {
        engine::Engine& engine = session_->engine();
        // PARKING_BENCH_LEVEL="SCENE LEVEL" measures that level instead, to set one level beside an older build.
        if (const char* chosen = std::getenv("PARKING_BENCH_LEVEL");
            chosen && std::sscanf(chosen, "%d %d", &scene_, &level_) == 2)
            return;
        for (int scene = 1; scene <= 6; ++scene) {
            if (!engine.hasScene(scene)) continue;
            for (int level = 0; level < 30; ++level) {
                session_->store().setInt("Mode", 1);
                session_->store().setInt("LevelID", level);
                engine.loadSceneNow(scene);
                engine.step(kFrame);
                int count = static_cast<int>(engine.findObjectsOfType<engine::MeshRenderer>().size());
                if (count > renderers_) renderers_ = count, scene_ = scene, level_ = level;
            }
        }
    }

    // High above and behind the car, inside even the shortest draw distance, so every quality level draws
    // the same part of the level: the car's own track and what stands around it.
    engine::GameObject* makeOverview() {
        engine::GameObject* car = session_->engine().findWithTag("Player");
        glm::vec3 centre = car ? car->transform().position() : glm::vec3(0);
        engine::Camera* levelCamera = engine::Camera::main();
        engine::GameObject* object = engine::GameObject::create("BenchOverview");
        auto* camera = object->addComponent<engine::Camera>();
        camera->depth = 100;
        // The level's sky, so a night level is seen by night.
        if (levelCamera) camera->background = levelCamera->background;
        object->transform().setPosition(centre + glm::vec3(-45, 60, -45));
        object->transform().lookAt(centre);
        return object;
    }

    testkit::TempDir dir_;
    app::AppOptions options_;
    std::unique_ptr<app::GameSession> session_;
    std::unique_ptr<render::Window> window_;
    std::unique_ptr<render::Renderer> renderer_;
    engine::GameObject* overview_ = nullptr;
    int scene_ = 1, level_ = 0, renderers_ = 0;
    bool still_ = std::getenv("PARKING_BENCH_STILL") != nullptr;
};

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

BusiestLevel& busiestLevel() {
    static BusiestLevel level;
    return level;
}

// Frames per second of the busiest level at a quality level, from the chase camera (range 1 = 0) or from
// high above with much more of the level in view (1); the first frames build the level's shader programs and
// are not counted.
void BM_BusiestLevelFrame(benchmark::State& state) {
    BusiestLevel& level = busiestLevel();
    level.setQuality(static_cast<int>(state.range(0)));
    level.overlook(state.range(1) != 0);
    for (int i = 0; i < 30; ++i) level.frame();
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) level.frame();
    // The software rasteriser's threads count too; on a busy machine this moves less than the frame rate.
    state.counters["cpu_ms"] =
        (processCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["objects"] = level.drawnObjects();
}
BENCHMARK(BM_BusiestLevelFrame)
    ->ArgNames({"quality", "overview"})
    ->ArgsProduct({{2, 3, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// With `--pictures FOLDER` the busiest level is photographed at each quality level from both views
// (quality-Q-chase.png, quality-Q-overview.png) before the figures are taken, so what is measured can be seen.
void takePictures(const std::string& folder) {
    BusiestLevel& level = busiestLevel();
    for (int quality : {2, 3, 5})
        for (bool overview : {false, true}) {
            level.setQuality(quality);
            level.overlook(overview);
            level.photograph(folder + "/quality-" + std::to_string(quality) +
                             (overview ? "-overview.png" : "-chase.png"));
        }
}

// With `--empty-window` a window of the same size shows nothing for a second and the program ends: the
// baseline that the game's memory is measured against.
int showEmptyWindow() {
    render::Window window(render::WindowOptions{"bench", kWidth, kHeight, false});
    for (int i = 0; i < 60; ++i) {
        render::glClearColor(0.1f, 0.12f, 0.15f, 1);
        render::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.present();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--empty-window") return showEmptyWindow();
        // Names the level the benchmarks would measure, and measures nothing.
        if (arg == "--busiest-level") {
            busiestLevel();
            return 0;
        }
        if (arg == "--pictures" && i + 1 < argc)
            takePictures(argv[++i]);
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
