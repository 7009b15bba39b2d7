#pragma once

namespace render::shaders {

// GLSL sources without their #version line (see shaderPreamble); each compiles as GLSL 3.30 core and as
// GLSL ES 3.00.

/// Lit, patterned, instanced shapes. The fragment shader is built once per pattern, shadow quality and
/// lamp lighting: PATTERN (a Pattern value), SHADOWS (0 or 1) and LAMPS (0 none, 1 lamp-lit per corner, but
/// for the faces that look up below uPoolsBelow: kPoolVertex lights those) must be defined, and
/// kFaceLayout and kLampLight put in front of both stages.
extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
/// CORNER_FACE (whether a pattern's face layout is worked out per corner), `onFace(vector, localNormal)`, the
/// vector's two components across a face, and `facing(localNormal)`; put in front of both stages after the
/// defines.
extern const char* const kFaceLayout;
/// `lampLight(point, normal)`, the light of the lamps a draw is given (uLampPositions, uLampColors).
extern const char* const kLampLight;
/// A lamp's pool of light on the ground: an octagon on a level plane around the lamp's foot (uPool), faded by
/// the squared distance from the lamp (uFade) and blended by the colour already there (uGain times it is
/// added). Draw kPoolVertices vertices.
extern const char* const kPoolVertex;
inline constexpr int kPoolVertices = 18;
extern const char* const kPoolFragment;
/// Depth-only pass into the sun's shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
/// A triangle that covers the screen, with 0..1 coordinates in vUv.
extern const char* const kFullScreenVertex;
/// The sky: a screen-filling grid on the far plane coloured per corner (gradient and sun glow); with SUN_DISC
/// 1 the sun's disc is drawn on it per pixel (SUN_DISC must be defined, 0 or 1). Draw kSkyQuads * 6 vertices.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
inline constexpr int kSkyQuads = 8 * 24;
/// Copies a texture to the screen (the scaled 3D view onto the window).
extern const char* const kCopyFragment;

}  // namespace render::shaders
