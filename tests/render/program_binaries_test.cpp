#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/engine/camera.h"
#include "platform/engine/point_light.h"
#include "platform/engine/scene_builder.h"
#include "platform/engine/sprites.h"
#include "platform/engine/ui_builder.h"
#include "tests/render/gl_fixture.h"
#include "tests/testkit/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;

constexpr char kJunk[] = "not a program";

// A night street: patterned ground, a lamp with its pool, a box and a HUD button, so that scene, pool, sky
// and UI programs are all built, drawn by renderers that keep their programs in one cache folder.
class ProgramBinariesTest : public rendertest::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        engine::GameObject* camera = engine::build::empty("Camera", nullptr, {0, 5, -10});
        camera->addComponent<engine::Camera>()->background = Color::hex(0x0d1430);
        camera->transform().lookAt({0, 0, 4});
        auto road = engine::makeMaterial("road", Color::hex(0x3a3d42));
        road->pattern = engine::Pattern::Road;
        engine::build::shape("Road", nullptr, engine::Shape::Box, {0, 0, 10}, {30, 0.1f, 40}, road);
        engine::build::shape("Crate", nullptr, engine::Shape::Box, {2, 0.6f, 3}, {1, 1, 1},
                             engine::makeMaterial("crate", Color::hex(0xb07030)));
        engine::build::empty("Lamp", nullptr, {0, 4, 4})->addComponent<engine::PointLight>();
        engine::ui::button("Pause", engine::ui::canvas("Canvas"), {{1, 0}, {-20, 20}, {120, 120}},
                           engine::SpriteName::Pause);
        stepFrames(1);
    }
    // A frame from a fresh renderer on the cache folder, at the quality with shadows and lamps.
    render::Picture drawWithCache() {
        renderer.reset();
        renderer = std::make_unique<render::Renderer>(window->dialect(), cache.path());
        return draw(5);
    }
    // The kept programs' files, with when each was last written.
    std::map<fs::path, fs::file_time_type> keptPrograms() const {
        std::map<fs::path, fs::file_time_type> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(cache.path()))
            if (entry.path().filename().string().rfind("program-", 0) == 0)
                files[entry.path()] = entry.last_write_time();
        return files;
    }
    testkit::TempDir cache;
};

TEST_F(ProgramBinariesTest, ProgramsLoadedFromTheirKeptBinariesDrawTheSameFrame) {
    if (IsSkipped()) return;
    const render::Picture built = drawWithCache();
    const auto kept = keptPrograms();
    if (kept.empty()) GTEST_SKIP() << "the driver hands back no program binaries";
    EXPECT_GE(kept.size(), 4u) << "the scene's, the pool's, the sky's and the UI's programs";
    // Older files, so that one written again would show.
    for (const auto& [path, time] : kept) fs::last_write_time(path, time - std::chrono::hours(1));
    const auto aged = keptPrograms();
    const render::Picture loaded = drawWithCache();
    EXPECT_TRUE(loaded.rgb == built.rgb) << "a loaded program draws as the one built from its sources";
    EXPECT_EQ(keptPrograms(), aged) << "every program came from its binary: none was built and kept again";
}

TEST_F(ProgramBinariesTest, ADamagedBinaryIsBuiltAgainAndKeptAnew) {
    if (IsSkipped()) return;
    const render::Picture built = drawWithCache();
    const auto kept = keptPrograms();
    if (kept.empty()) GTEST_SKIP() << "the driver hands back no program binaries";
    for (const auto& [path, time] : kept) std::ofstream(path, std::ios::trunc) << kJunk;
    const render::Picture rebuilt = drawWithCache();
    EXPECT_TRUE(rebuilt.rgb == built.rgb);
    for (const auto& [path, time] : keptPrograms())
        EXPECT_GT(fs::file_size(path), sizeof kJunk) << path << " holds a binary again";
    EXPECT_EQ(keptPrograms().size(), kept.size());
}

}  // namespace
