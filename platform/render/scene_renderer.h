#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <tuple>

#include "platform/engine/engine.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/quality.h"
#include "platform/render/scene_instances.h"
#include "platform/render/scene_light.h"
#include "platform/render/shader_program.h"
#include "platform/render/shadow_cache.h"
#include "platform/render/shape_buffers.h"

namespace render {

/// True for a GL_RENDERER name of a rasteriser that runs on the CPU.
bool isSoftwareRasterizer(std::string_view rendererName);

/// Draws the 3D view through the main camera: sky, the horizon ground, every visible mesh lit by the sun (the
/// moon under a dark sky) and, where the quality level allows, by the point lights nearest the camera, with
/// the quality level's shadows, fog, resolution and anti-aliasing. On a software rasteriser (Mesa's
/// llvmpipe) multisampling and the resolution scale are left out: there multisampling costs more than the
/// rest of the frame, and the pass that scales the view up costs more than the pixels it saves.
class SceneRenderer {
public:
    /// Builds the sky's program and the buffers; the other programs are built when first drawn with (scene
    /// programs as their patterns first show, the shadow program with the first shadows, the copy to the
    /// window with the first offscreen frame).
    explicit SceneRenderer(const ProgramBuilder& programs);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Renders into the window's framebuffer (bound as 0) of the given size; with no camera it is cleared.
    void render(const engine::Engine& engine, int width, int height, const QualitySettings& quality);
    /// Objects drawn in the last frame, the horizon ground included.
    int drawnObjects() const { return batch_.drawnCount(); }
    /// Shader programs built so far (they are built when a pattern or shadow quality is first drawn).
    size_t programCount() const {
        return 1 + scenePrograms_.size() + (sunSky_.built() ? 1 : 0) + (shadow_.built() ? 1 : 0) +
               (pool_.built() ? 1 : 0) + (copy_.built() ? 1 : 0);
    }

private:
    /// Draws the moving shadow casters in the sun's box, or the still ones, into the bound shadow map.
    void drawShadows(const glm::mat4& lightViewProj, bool moving);
    void drawSky(const CameraView& view, engine::Color background, float daylight);
    /// What every scene program is told each frame.
    struct FrameLight {
        CameraView view;
        engine::Color horizon;
        SceneLighting lighting;
        LightReach reach;
    };
    /// The pools of light the frame's lamps cast on the ground, over the opaque scene: only the pixels inside
    /// a pool pay for it.
    void drawPools(const FrameLight& frame);
    /// Whether a group is lamp-lit (the LAMPS of the scene shader); its upward faces take the pools where it
    /// has lamp pools.
    static bool lampLit(const FrameLight& frame, const InstanceGroup& group);
    /// Hands a program the lamps of the set in the given slots (bits), packed from the first.
    static void setLamps(ShaderProgram& program, const LampSet& lamps, uint8_t slots);
    ShaderProgram& sceneProgram(engine::Pattern pattern, bool shadows, bool lamps);
    void drawGroups(const FrameLight& frame, bool transparent);
    void copyToWindow(int width, int height);

    const ProgramBuilder& builder_;
    std::map<std::tuple<engine::Pattern, bool, bool>, std::unique_ptr<ShaderProgram>> scenePrograms_;
    /// The sky without the sun's disc, and with it (built once the sun first shows).
    ShaderProgram sky_;
    LazyProgram sunSky_;
    LazyProgram shadow_, pool_, copy_;
    ShapeBuffers shapes_;
    OffscreenTarget target_;
    ShadowCache shadows_;
    InstanceBatch batch_;
    GLuint emptyVao_ = 0;
    int maxSamples_ = 0;
    bool software_ = false;
};

}  // namespace render
