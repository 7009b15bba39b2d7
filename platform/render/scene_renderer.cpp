#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <string>

#include "platform/engine/log.h"
#include "platform/render/scene_light.h"
#include "platform/render/scene_shaders.h"

namespace render {
namespace {

// How far (in halves of the screen) beyond the view's edges the sun may stand and still be drawn: its disc
// and glow reach a little way past its middle.
constexpr float kSunDiscMargin = 0.1f;

using engine::Vec3;

// Lamps light what lies around the spot the player looks at: where the view meets the ground, or a little
// ahead of a camera that looks up or far.
constexpr float kLampFocusAhead = 10.0f;
constexpr float kLampFocusFarthest = 90.0f;
constexpr float kLampReach = 40.0f;
// The plane a lamp's pool is drawn on: just above the ground's surfaces (roads, lots, pavements and the
// blocks they stand on), so it covers them all and what stands higher hides it.
constexpr float kPoolHeight = 0.2f;
// Upward faces of large objects up to this far above the pools' plane take their lamp light from the pools.
constexpr float kPoolMargin = 0.05f;
// A height no face lies below: the draw takes no pools.
constexpr float kNoPools = -1e9f;
// The dimmest light the ground is taken to have when a pool's gain is worked out from it.
constexpr float kDarkestGround = 0.02f;

Vec3 rgb(engine::Color c) {
    return {c.r, c.g, c.b};
}

engine::Color horizonOf(engine::Color background) {
    return engine::lerp(background, engine::colors::white, 0.45f);
}

Vec3 lampFocus(const CameraView& view) {
    const std::optional<float> ground = groundDistance(view);
    return view.position +
           view.forward * (ground && *ground < kLampFocusFarthest ? *ground : kLampFocusAhead);
}

}  // namespace

bool isSoftwareRasterizer(std::string_view rendererName) {
    for (std::string_view known : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (rendererName.find(known) != std::string_view::npos) return true;
    return false;
}

SceneRenderer::SceneRenderer(const ProgramBuilder& programs)
    : builder_(programs),
      sky_(programs, "sky", shaders::kSkyVertex, shaders::kSkyFragment, "#define SUN_DISC 0\n"),
      sunSky_(programs, "sky", shaders::kSkyVertex, shaders::kSkyFragment, "#define SUN_DISC 1\n"),
      shadow_(programs, "shadow", shaders::kShadowVertex, shaders::kShadowFragment),
      pool_(programs, "pool", shaders::kPoolVertex, shaders::kPoolFragment),
      copy_(programs, "copy", shaders::kFullScreenVertex, shaders::kCopyFragment) {
    glGenVertexArrays(1, &emptyVao_);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    software_ = isSoftwareRasterizer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (software_)
        engine::log("Software rasteriser: quality levels draw without multisampling or resolution scaling");
}

SceneRenderer::~SceneRenderer() {
    glDeleteVertexArrays(1, &emptyVao_);
}

void SceneRenderer::render(const engine::Engine& engine, int width, int height,
                           const QualitySettings& quality) {
    engine::Camera* camera = engine::Camera::main();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    if (!camera) {
        batch_.instances.clear();
        glClearColor(0.1f, 0.12f, 0.15f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    CameraView view =
        cameraView(*camera, static_cast<float>(width) / std::max(height, 1), quality.drawDistance);
    shadows_.ensure(quality.shadowMapSize, quality.softShadows);
    FrameLight frame{view, horizonOf(camera->background), sceneLighting(camera->background), {}};
    frame.reach.shadows = quality.shadowMapSize > 0;
    frame.reach.lightViewProj = sunViewProjection(sunFocus(view, quality.shadowRange), quality.shadowRange,
                                                  std::max(quality.shadowMapSize, 1));
    frame.reach.stillUpTo = shadows_.stillUpTo();
    if (quality.pointLights > 0)
        frame.reach.lamps = nearestLamps(engine, lampFocus(view), quality.pointLights, kLampReach);
    collectInstances(engine, view, view.farClip, frame.reach, batch_);
    shapes_.upload(batch_.instances);
    GLuint shadowTexture = shadows_.texture();
    if (frame.reach.shadows)
        shadowTexture = shadows_.update(frame.reach.lightViewProj, batch_,
                                        [&](bool moving) { drawShadows(frame.reach.lightViewProj, moving); });

    const int samples = software_ ? 0 : std::min(quality.msaaSamples, maxSamples_);
    const float scale = software_ ? 1.0f : quality.resolutionScale;
    const bool direct = scale >= 0.999f && samples == 0;
    if (direct) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    } else {
        target_.ensure(std::max(1, static_cast<int>(std::lround(width * scale))),
                       std::max(1, static_cast<int>(std::lround(height * scale))), samples);
        target_.bindForDrawing();
    }
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    drawGroups(frame, false);
    drawPools(frame);
    drawSky(view, camera->background, frame.lighting.daylight);
    drawGroups(frame, true);
    glDisable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE0);
    if (!direct) {
        target_.resolve();
        copyToWindow(width, height);
    }
}

void SceneRenderer::drawShadows(const glm::mat4& lightViewProj, bool moving) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    ShaderProgram& shadow = shadow_.get();
    shadow.use();
    shadow.set("uLightViewProj", lightViewProj);
    // What lies outside the sun's box across the light casts no shadow into it either.
    for (const InstanceGroup& group : batch_.groups) {
        if (!group.castsIntoMap()) continue;
        if (moving)
            shapes_.draw(group.shape, group.detail, group.first, group.moving);
        else
            shapes_.draw(group.shape, group.detail, group.first + group.moving, group.casters - group.moving);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::drawSky(const CameraView& view, engine::Color background, float daylight) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // The sun's disc costs every sky pixel a little; it is drawn only by day and while the sun is in view.
    const bool disc = daylight > 0.0f && directionInView(view, -kSunDirection, kSunDiscMargin);
    ShaderProgram& sky = disc ? sunSky_.get() : sky_;
    sky.use();
    glm::mat4 rotationOnly = glm::mat4(glm::mat3(view.view));
    sky.set("uInverseViewProj", glm::inverse(view.projection * rotationOnly));
    sky.set("uZenith", rgb(background) * 0.85f);
    sky.set("uHorizon", rgb(horizonOf(background)));
    sky.set("uSunDir", kSunDirection);
    sky.set("uSunColor", Vec3(1.0f, 0.95f, 0.8f) * daylight);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, shaders::kSkyQuads * 6);
    glBindVertexArray(0);
}

void SceneRenderer::drawPools(const FrameLight& frame) {
    const LampSet& lamps = frame.reach.lamps;
    if (lamps.count == 0) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // The colour underneath times (1 + the pool): the ground's own colour times its light plus the lamp's.
    glEnable(GL_BLEND);
    glBlendFunc(GL_DST_COLOR, GL_ONE);
    // Only on what the opaque pass marked as taking pools: the ground, not the foot of a cone standing on it.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    ShaderProgram& pool = pool_.get();
    pool.use();
    pool.set("uViewProj", frame.view.viewProjection);
    // What lights an upward face before the lamps: the sky's ambient and the sun (the moon) from above.
    const Vec3 groundLight =
        glm::max(frame.lighting.skyAmbient + frame.lighting.sunColor * std::max(-kSunDirection.y, 0.0f),
                 Vec3(kDarkestGround));
    glBindVertexArray(emptyVao_);
    for (int i = 0; i < lamps.count; ++i) {
        const engine::Vec4 lamp = lamps.positions[static_cast<size_t>(i)];
        const float range = lamps.ranges[static_cast<size_t>(i)];
        const float height = lamp.y - kPoolHeight;
        if (height < 0.0f || height >= range) continue;
        const float radius = std::sqrt(range * range - height * height);
        const float footFade = 1.0f - height * height * lamp.w;
        pool.set("uFade", engine::Vec2(lamp.w, 1.0f - footFade));
        const Vec3 gain = Vec3(lamps.colors[static_cast<size_t>(i)]) / groundLight;
        pool.set("uGain", gain);
        // The pool is brightest under the lamp: passes stop once they reach that. Each pass changes only
        // the disc where the product is past what the passes before reached, smaller pass by pass.
        const float brightestGain = std::max({gain.r, gain.g, gain.b});
        for (float reached = 1.0f; reached < 1.0f + brightestGain * footFade * footFade; reached *= 2.0f) {
            const float fadeReached = std::sqrt((reached - 1.0f) / brightestGain);
            const float covered = radius * std::sqrt(std::max(1.0f - fadeReached / footFade, 0.0f));
            pool.set("uPool", engine::Vec4(lamp.x, lamp.z, covered, kPoolHeight));
            pool.set("uReached", reached);
            glDrawArrays(GL_TRIANGLES, 0, shaders::kPoolVertices);
        }
    }
    glBindVertexArray(0);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::setLamps(ShaderProgram& program, const LampSet& lamps, uint8_t slots) {
    // The set is ordered nearest the spot the view looks at first, so the slots kept first matter most.
    LampSet chosen;
    for (int i = 0; i < lamps.count; ++i) {
        if (!(slots & (1u << i))) continue;
        chosen.positions[static_cast<size_t>(chosen.count)] = lamps.positions[static_cast<size_t>(i)];
        chosen.colors[static_cast<size_t>(chosen.count)] = lamps.colors[static_cast<size_t>(i)];
        ++chosen.count;
    }
    program.set("uLampPositions", chosen.positions.data(), kMaxLamps);
    program.set("uLampColors", chosen.colors.data(), kMaxLamps);
}

bool SceneRenderer::lampLit(const FrameLight& frame, const InstanceGroup& group) {
    return group.lampPools != 0 || frame.reach.lamps.inScene;
}

ShaderProgram& SceneRenderer::sceneProgram(engine::Pattern pattern, bool shadows, bool lamps) {
    // The shared functions go with the sources, not the defines: a program's binary is kept under its
    // defines, and a new version of them replaces it instead of leaving it behind.
    static const std::string library = std::string(shaders::kFaceLayout) + shaders::kLampLight;
    static const std::string vertex = library + shaders::kSceneVertex;
    static const std::string fragment = library + shaders::kSceneFragment;
    auto& slot = scenePrograms_[{pattern, shadows, lamps}];
    if (!slot) {
        const std::string defines = "#define PATTERN " + std::to_string(static_cast<int>(pattern)) +
                                    "\n#define SHADOWS " + std::string(shadows ? "1" : "0") +
                                    "\n#define LAMPS " + std::string(lamps ? "1" : "0") + "\n";
        slot = std::make_unique<ShaderProgram>(builder_, "scene", vertex, fragment, defines);
        slot->use();
        slot->set("uShadowMap", 2);
    }
    return *slot;
}

void SceneRenderer::drawGroups(const FrameLight& frame, bool transparent) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // cross(b - a, c - a) points outward, which a left-handed view shows clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    // With pools to draw, each opaque pixel is marked by whether its object takes them (see drawPools). The
    // marks stay on while the scene has lamps, none in reach or not: a software rasteriser builds each
    // program's code again for a change of stencil state, and keeps both.
    const bool marks = !transparent && frame.reach.lamps.inScene;
    if (marks) {
        glEnable(GL_STENCIL_TEST);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    }
    for (const InstanceGroup& group : batch_.groups) {
        if (group.shadowOnly || group.transparent != transparent) continue;
        if (marks) glStencilFunc(GL_ALWAYS, group.lampPools != 0 ? 1 : 0, 0xFF);
        const bool lamps = lampLit(frame, group);
        // One shadowed program for all, near or far: a program of its own for what lies outside the sun's
        // box would cost more memory (a software rasteriser's programs are large) than it saves time.
        ShaderProgram& program = sceneProgram(group.pattern, frame.reach.shadows, lamps);
        program.use();
        program.set("uViewProj", frame.view.viewProjection);
        program.set("uLightViewProj", frame.reach.lightViewProj);
        program.set("uSunDir", kSunDirection);
        program.set("uSunColor", frame.lighting.sunColor);
        program.set("uSkyAmbient", frame.lighting.skyAmbient);
        program.set("uGroundAmbient", frame.lighting.groundAmbient);
        if (lamps) {
            // A large object gets just the lamps that reach it, and their pools on its faces that look up.
            setLamps(program, frame.reach.lamps, group.lampPools != 0 ? group.lampPools : 0xF);
            program.set("uPoolsBelow", group.lampPools != 0 ? kPoolHeight + kPoolMargin : kNoPools);
        }
        program.set("uCameraPos", frame.view.position);
        program.set("uCameraForward", frame.view.forward);
        program.set("uFogColor", rgb(frame.horizon));
        program.set("uFog", engine::Vec2(frame.view.farClip * 0.6f, 1.0f / (frame.view.farClip * 0.4f)));
        program.set("uShadowStrength", 0.65f);
        // Planes are one-sided quads that scenes also use as walls and signs seen from behind.
        if (group.shape == engine::Shape::Plane)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        shapes_.draw(group.shape, group.detail, group.first, group.count);
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

void SceneRenderer::copyToWindow(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    ShaderProgram& copy = copy_.get();
    copy.use();
    copy.set("uImage", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target_.texture());
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace render
