/*
 * Supplies the GLSL text for drawing the 3D view: a depth pass from the sun, the lit scene, lamp
 * pools on the ground, the sky and the copy to the window. Macros set in front of a source choose
 * what gets compiled, so both stages of a program need the same values or their in and out
 * variables stop matching. Scene corners work out light, highlight and view depth; the pixels then
 * add pattern, shadow and fog. The shadow map has to be filled before the scene samples it, and
 * the pools multiply colours that must already be there. Pools, sky and copy build their vertices
 * from gl_VertexID and read no vertex attributes.
 */
#include "platform/render/scene_shaders.h"

namespace render::shaders {

// Only what a variant uses travels from corner to pixel: every interpolated value costs a software rasteriser
// on each pixel.
const char* const kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aParams;
layout(location = 8) in float aOcclusion;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;
#if LAMPS
// This draw's faces that look up and lie lower than this take their lamp light from the pools drawn over the
// ground after it (large objects); far below the ground when all its faces are lamp-lit per corner.
uniform float uPoolsBelow;
#endif
out float vDepth;
out vec3 vLight;
out float vShine;
flat out vec4 vColor;
#if SHADOWS
out float vSun;
out vec3 vShadow;
#endif
#if PATTERN != 0
flat out vec3 vScale;
#endif
#if CORNER_FACE
out vec2 vUv;
flat out vec3 vFace;
#elif PATTERN != 0
out vec3 vSurface;
out vec3 vLocalNormal;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec3 scale = vec3(length(aModel0.xyz), length(aModel1.xyz), length(aModel2.xyz));
    vec4 world = model * vec4(aPosition, 1.0);
    // The inverse transpose of rotation * scale, without inverting a matrix per vertex.
    vec3 n = normalize(mat3(model) * (aNormal / max(scale * scale, vec3(1e-6))));
    // Lighting is worked out per corner: the shapes are small or finely cut.
    vec3 toSun = -uSunDir;
    vec3 toEye = normalize(uCameraPos - world.xyz);
    float shine = max(dot(n, normalize(toSun + toEye)), 0.0);
    shine *= shine;
    shine *= shine;
    shine *= shine;
    shine *= shine;
    // Gloss (paint, glass) sharpens the sun's highlight and adds the sky's sheen at grazing angles.
    float gloss = aParams.z;
    float grazing = 1.0 - max(dot(n, toEye), 0.0);
    bool emissive = aParams.y > 0.5;
    vec3 ambient = emissive ? vec3(1.0) : mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) * aOcclusion;
    // How much of the sun's colour falls on the corner.
    float sun = emissive ? 0.0 : max(dot(n, toSun), 0.0) * mix(1.0, aOcclusion, 0.3);
#if LAMPS
    // Walls, roofs and small objects are lamp-lit per corner; the faces of large objects that look up at
    // ground level (roads, lots, block tops) get the lamps' pools, drawn over them after the scene.
    if (!emissive && !(n.y > 0.5 && world.y < uPoolsBelow)) ambient += lampLight(world.xyz, n);
#endif
    vShine = emissive ? 0.0 : shine * shine * (0.06 + 0.9 * gloss) + gloss * grazing * grazing * grazing * 0.45;
    vDepth = dot(world.xyz - uCameraPos, uCameraForward);
    vColor = aColor;
#if SHADOWS
    vLight = ambient;
    vSun = sun;
    vShadow = (uLightViewProj * vec4(world.xyz + n * 0.04, 1.0)).xyz * 0.5 + 0.5;
#else
    vLight = ambient + uSunColor * sun;
#endif
#if PATTERN != 0
    vScale = scale;
#endif
#if CORNER_FACE
    vec2 uv = onFace(aPosition * scale, aNormal);
    vec2 halfSize = 0.5 * onFace(scale, aNormal);
#if ALONG_LONGER_SIDE
    if (halfSize.x > halfSize.y) {
        uv = uv.yx;
        halfSize = halfSize.yx;
    }
#endif
    vUv = uv;
    vFace = vec3(halfSize, facing(aNormal));
#elif PATTERN != 0
    vSurface = aPosition * scale;
    vLocalNormal = aNormal;
#endif
    gl_Position = uViewProj * world;
}
)";

// Shadow dims the sun's share and the highlight but leaves vLight alone; without SHADOWS the sun
// is already inside vLight, so adding it here would count it twice. A glow of 1 swaps the lit
// colour for the plain one, yet fog still covers it, at a quarter strength halfway through its
// range. Centre dashes come from a period of 6 m: 3 m painted, 3 m bare. Windows on a wall 10 m
// high have their middles at 3.15, 6.25 and 9.35 m; the limit is 10 - 1.2 = 8.8 m, so two rows are
// drawn.
const char* const kSceneFragment = R"(
in float vDepth;
in vec3 vLight;
in float vShine;
flat in vec4 vColor;
#if SHADOWS
in float vSun;
in vec3 vShadow;
#endif
#if PATTERN != 0
flat in vec3 vScale;
#endif
#if CORNER_FACE
in vec2 vUv;
// Half the face's size across it, and its facing (see facing()).
flat in vec3 vFace;
#elif PATTERN != 0
in vec3 vSurface;
in vec3 vLocalNormal;
#endif
uniform vec3 uSunColor;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

#if PATTERN != 0
// 1 where |x| < halfWidth, with edges softened over w, the change of x across one pixel, so distant markings
// do not shimmer.
float band(float x, float halfWidth, float w) {
    return 1.0 - smoothstep(halfWidth - w, halfWidth + w, abs(x));
}
float band(float x, float halfWidth) {
    return band(x, halfWidth, fwidth(x) + 1e-4);
}
// A square wave of period 1 with its edges softened the same way.
float square(float x) {
    float w = fwidth(x) + 1e-4;
    return smoothstep(-w, w, abs(fract(x) - 0.5) - 0.25);
}
// A hash without sine: a software rasteriser pays dearly for sin().
float hash(vec2 p) {
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}
// Smooth value noise with one lattice point per unit. The four corners' values come from one integer hash
// worked on all of them at once (a multiply mixes the corner's two coordinates up into the top bits, which
// are the value), and are scaled to 0..1 once they are blended: a few operations on every pixel of the
// ground, where a software rasteriser pays for each of them.
float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = p - i;
    f = f * f * (3.0 - 2.0 * f);
    uvec2 c = uvec2(ivec2(i)) * uvec2(0x9E3779B1u, 0x85EBCA77u);
    uvec2 n = c + uvec2(0x9E3779B1u, 0x85EBCA77u);
    uvec4 h = (uvec4(c.x, n.x, c.x, n.x) ^ uvec4(c.y, c.y, n.y, n.y)) * 0x2C1B3C6Du;
    vec4 v = vec4(ivec4(h >> 8u));
    vec2 across = mix(v.xz, v.yw, f.x);
    return mix(across.x, across.y, f.y) * (1.0 / 16777216.0);
}

// Patterns are laid out in metres on the face (see onFace); road-like ones run along the longer side. Each
// pattern is its own program (PATTERN), because a compiler that flattens branches would otherwise pay for
// every pattern on every pixel.
struct Face {
    vec2 uv;
    vec2 halfSize;
    float facing;
    bool top;
    float across;
    float along;
    float halfWidth;
    float halfLength;
};
Face face() {
    Face f;
#if CORNER_FACE
    f.uv = vUv;
    f.halfSize = vFace.xy;
    f.facing = vFace.z;
#else
    f.uv = onFace(vSurface, vLocalNormal);
    f.halfSize = 0.5 * onFace(vScale, vLocalNormal);
    f.facing = facing(vLocalNormal);
#endif
    f.top = f.facing > 0.5;
#if ALONG_LONGER_SIDE
    f.across = f.uv.x;
    f.along = f.uv.y;
    f.halfWidth = f.halfSize.x;
    f.halfLength = f.halfSize.y;
#else
    bool alongV = f.halfSize.y >= f.halfSize.x;
    f.across = alongV ? f.uv.x : f.uv.y;
    f.along = alongV ? f.uv.y : f.uv.x;
    f.halfWidth = alongV ? f.halfSize.x : f.halfSize.y;
    f.halfLength = alongV ? f.halfSize.y : f.halfSize.x;
#endif
    return f;
}

// The surface's colour; `glow` is set where it shines by itself (lit windows).
vec3 paint(vec3 base, inout float glow) {
    Face f = face();
#if PATTERN == 1
    if (!f.top) return base;
    // White edge lines 0.35 m in from the long edges and, on roads at least 4 m wide, a dashed yellow centre
    // line: one band for whichever line is nearer, both softened by how fast `across` changes.
    float inset = f.halfWidth - 0.35;
    float side = abs(f.across);
    bool centre = side < 0.5 * inset;
    float line = band(centre ? side : side - inset, 0.08, fwidth(f.across) + 1e-4);
    float dash = (1.0 - square(f.along / 6.0)) * step(2.0, f.halfWidth);
    return mix(base, centre ? vec3(0.98, 0.8, 0.18) : vec3(0.93), centre ? line * dash : line);
#elif PATTERN == 2
    if (!f.top) return base;
    float bay = band(mod(f.along + 1.4, 2.8) - 1.4, 0.06) * step(abs(f.across), f.halfWidth - 0.15);
    float border = max(band(abs(f.across) - (f.halfWidth - 0.15), 0.06), band(abs(f.along) - (f.halfLength - 0.15), 0.06));
    return mix(base, vec3(0.95), max(bay, border));
#elif PATTERN == 3
    float a = square(f.uv.x + 0.25);
    float b = square(f.uv.y + 0.25);
    vec3 other = dot(base, vec3(0.3, 0.59, 0.11)) > 0.5 ? base * 0.15 : vec3(0.95);
    return mix(base, other, a + b - 2.0 * a * b);
#elif PATTERN == 4
    return base * (0.82 + 0.3 * noise(f.uv * 0.45));
#elif PATTERN == 5
    return mix(base, vec3(0.95), square((f.uv.x + f.uv.y) / 1.2));
#elif PATTERN == 6
    vec2 joint = mod(f.uv + 1.5, 3.0) - 1.5;
    return base * (1.0 - 0.3 * max(band(joint.x, 0.03), band(joint.y, 0.03)));
#elif PATTERN == 7
    if (!f.top) return base;
    float bar = band(mod(f.across + 0.5, 1.0) - 0.5, 0.25) * step(abs(f.across), f.halfWidth - 0.2);
    return mix(base, vec3(0.95), bar);
#elif PATTERN == 8
    if (!f.top) return base;
    float frame = max(band(abs(f.across) - (f.halfWidth - 0.2), 0.08), band(abs(f.along) - (f.halfLength - 0.2), 0.08));
    frame *= step(abs(f.across), f.halfWidth - 0.1) * step(abs(f.along), f.halfLength - 0.1);
    return mix(base, vec3(0.97), frame);
#elif PATTERN == 9
    float row = floor(f.uv.y / 0.3);
    float shift = mod(row, 2.0) * 0.3;
    float mortar = max(band(mod(f.uv.y + 0.15, 0.3) - 0.15, 0.015), band(mod(f.uv.x + shift + 0.3, 0.6) - 0.3, 0.015));
    float tone = 0.9 + 0.15 * hash(vec2(floor((f.uv.x + shift) / 0.6), row));
    return mix(base * tone, vec3(0.8), mortar);
#elif PATTERN == 10 || PATTERN == 11
    // Storeys of 3.1 m from a plain ground floor, windows every 3.2 m centred on each face; roofs are plain.
    if (f.facing != 0.0) return base * 0.8;
    float height = f.uv.y + f.halfSize.y;
    vec2 cell = vec2(f.uv.x / 3.2 + 0.5, (height - 1.6) / 3.1);
    vec2 inCell = fract(cell) - 0.5;
    // Only whole windows: each one's middle keeps clear of the face's edges and top.
    vec2 middle = (floor(cell) + 0.5) * vec2(3.2, 3.1) - vec2(1.6, -1.6);
    // Edge widths from the unbroken cell coordinate: fract's jump would draw a line at every cell's seam.
    vec2 w = fwidth(cell) + 1e-4;
    vec2 inside = vec2(1.0) - smoothstep(vec2(0.25, 0.22) - w, vec2(0.25, 0.22) + w, abs(inCell));
    float pane = inside.x * inside.y * step(0.0, cell.y) *
                 step(middle.y, 2.0 * f.halfSize.y - 1.2) * step(abs(middle.x), f.halfSize.x - 1.0);
    float pick = hash(floor(cell) + vScale.xz * 7.0);
    vec3 glass = vec3(0.2, 0.26, 0.33) * (0.8 + 0.4 * pick);
#if PATTERN == 11
    float lit = pane * step(0.45, pick);
    glow = lit;
    glass = mix(glass, vec3(1.0, 0.82, 0.5) * (0.75 + 0.5 * hash(floor(cell) + 3.1)), lit);
#endif
    return mix(base, glass, pane);
#elif PATTERN == 12
    return base * (0.86 + 0.14 * noise(f.uv * 0.9) + 0.12 * noise(f.uv * 0.07 + 5.0));
#elif PATTERN == 13
    return base * (0.93 + 0.06 * noise(f.uv * 0.6)) + vec3(-0.05, -0.02, 0.03) * noise(f.uv * 0.08 + 9.0);
#elif PATTERN == 14
    // Kerb stones of 1 m with dark joints; the rounded top edge catches the light, the foot is in shade.
    vec2 joints = mod(f.uv + 0.5, 1.0) - 0.5;
    if (f.top) return base * (1.08 - 0.3 * max(band(joints.x, 0.02), band(joints.y, 0.02)));
    float height = f.uv.y + f.halfSize.y;
    float edge = smoothstep(2.0 * f.halfSize.y - 0.06, 2.0 * f.halfSize.y - 0.01, height);
    return base * (0.78 + 0.3 * edge) * (1.0 - 0.3 * band(joints.x, 0.02)) * (0.8 + 0.2 * smoothstep(0.0, 0.1, height));
#else
    return base;
#endif
}
#endif

#if SHADOWS
// One lookup: the map's own filtering (linear for soft shadows, nearest for hard ones) does the rest.
float sunLight() {
    vec3 p = vShadow;
    float lit = texture(uShadowMap, vec3(p.xy, p.z - 0.0015));
    // Shadows fade out toward the rim of the shadowed area instead of ending at a line, and nothing beyond the
    // box's far end is shadowed. Without branches: a software rasteriser would work out both sides anyway.
    float edge = max(abs(p.x - 0.5), abs(p.y - 0.5));
    float outside = max(smoothstep(0.4, 0.5, edge), step(1.0, p.z));
    return 1.0 - uShadowStrength * (1.0 - lit) * (1.0 - outside);
}
#endif


void main() {
    float glow = 0.0;
#if PATTERN != 0
    vec3 base = paint(vColor.rgb, glow);
#else
    vec3 base = vColor.rgb;
#endif
#if SHADOWS
    float sunLit = sunLight();
    vec3 color = base * vLight + uSunColor * (sunLit * (base * vSun + vShine));
#else
    vec3 color = base * vLight + uSunColor * vShine;
#endif
    color = mix(color, base, glow);
    float fog = clamp((vDepth - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog * fog), vColor.a);
}
)";

// The #if tests in both scene stages read these macros, so PATTERN has to be defined ahead of this
// text. onFace and facing use the same test for "up", ties included; if they differed, a face
// could be laid out as a roof and painted as a wall. Normals are local, so turning an object does
// not change its layout. On a side the second component is the height, which the brick, kerb and
// window patterns rely on: a side facing x on a box scaled (4, 3, 10) gives (10, 3), so half sizes
// of 5 and 1.5.
const char* const kFaceLayout = R"(
// Patterns made for flat faces (all but checker and stripes, which also go round cylinders and cones) take
// their face's layout from its corners, which is exact on a box or a plane: two interpolated floats where
// the face chosen per pixel needs six, and no choosing on every pixel.
#define CORNER_FACE (PATTERN != 0 && PATTERN != 3 && PATTERN != 5)
// Road-like patterns (road, parking, zebra, target) run along the face's longer side: their corners hand on
// the position and half size across it first, then along it (their `uv` is that, not x/z).
#define ALONG_LONGER_SIDE (PATTERN == 1 || PATTERN == 2 || PATTERN == 7 || PATTERN == 8)
// The two of a vector's components that lie across a face with the given local normal: x/z on the top and
// bottom, the two axes a side spans on the sides.
vec2 onFace(vec3 v, vec3 normal) {
    vec3 an = abs(normal);
    bool up = an.y >= an.x && an.y >= an.z;
    return up ? v.xz : (an.x > an.z ? v.zy : v.xy);
}
// 1 on a face that looks up, -1 on one that looks down, 0 on a side.
float facing(vec3 normal) {
    vec3 an = abs(normal);
    return an.y >= an.x && an.y >= an.z ? sign(normal.y) : 0.0;
}
)";

// The w of a lamp's position is 1 / range squared, so the fade reaches zero exactly at the range.
// With w = 0.01 (10 m) and a lamp 5 m straight off the surface, the fade is 1 - 25 * 0.01 = 0.75,
// squared 0.5625: a facing surface gets 0.5625 of the colour, one turned away 0.1125. The 1e-4
// keeps the inverse root finite when the point is at the lamp. The loop runs over all four slots,
// so a slot left with an old colour would still shine. The normal must have unit length. With
// LAMPS 0 this text compiles to nothing.
const char* const kLampLight = R"(
#if LAMPS
uniform vec4 uLampPositions[4];
uniform vec4 uLampColors[4];
// Light of the lamps a draw is given (unused ones are black) on a point: a fade by the square of distance,
// a fifth of it whatever the facing.
vec3 lampLight(vec3 p, vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 d = uLampPositions[i].xyz - p;
        float distance2 = dot(d, d);
        float fade = max(1.0 - distance2 * uLampPositions[i].w, 0.0);
        float facing = max(dot(n, d), 0.0) * inversesqrt(distance2 + 1e-4);
        sum += uLampColors[i].rgb * (fade * fade * (0.2 + 0.8 * facing));
    }
    return sum;
}
#endif
)";

const char* const kPoolVertex = R"(
// An octagon around a disc of radius 1, as a fan of six triangles: a fifth fewer pixels than a square.
const float kRim = 1.0823922;
uniform mat4 uViewProj;
// The lamp's foot on the pool's plane (x, z), the radius this pass covers there, and the plane's height.
uniform vec4 uPool;
out vec2 vOffset;
void main() {
    int corner = gl_VertexID % 3 == 0 ? 0 : gl_VertexID / 3 + gl_VertexID % 3;
    float angle = float(corner) * 0.78539816;
    vOffset = vec2(cos(angle), sin(angle)) * (kRim * uPool.z);
    gl_Position = uViewProj * vec4(uPool.x + vOffset.x, uPool.w, uPool.y + vOffset.y, 1.0);
}
)";

// The output is the share of the underlying colour to add, so the blend must be source times
// destination plus destination. For a total of 5, pass 0 doubles the ground, pass 1 doubles it
// again to 4, and pass 2 writes 5 / 4 - 1 = 0.25, which brings it to 5. A pass left out loses its
// factor; where the total is no more than uReached, a pass writes 0 and changes nothing. With a
// range of 10 m and a lamp 6 m up, uFade is (0.01, 0.36): the fade is 0.64 at the foot and ends 8
// m out.
const char* const kPoolFragment = R"(
in vec2 vOffset;
// 1 / range squared, and the lamp's height over the plane squared times that.
uniform vec2 uFade;
// The lamp's colour over the light the ground already has: the colour underneath is to be multiplied by
// 1 + gain * fade, which adds the lamp's light to the ground's.
uniform vec3 uGain;
// A blend multiplies by at most 2 (1 + a colour clamped to 1), so the pool is drawn in passes: pass n, with
// uReached = 2^n, takes the product from what the passes before reached to what this one can.
uniform float uReached;
out vec4 fragColor;
void main() {
    float fade = max(1.0 - dot(vOffset, vOffset) * uFade.x - uFade.y, 0.0);
    vec3 total = 1.0 + uGain * (fade * fade);
    fragColor = vec4(min(total, vec3(2.0 * uReached)) / min(total, vec3(uReached)) - 1.0, 1.0);
}
)";

// Position and model columns use the same attribute locations as kSceneVertex, so a change to the
// instance layout has to be made in both. The matrix must also be the one the scene looks up with,
// or shadows slide away from their casters. The scene maps the result to 0..1 without dividing by
// w, which is right only for a parallel projection, where w stays 1. Nothing is biased here: the
// scene shifts its lookup 0.04 along the normal and compares a depth 0.0015 nearer the sun.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uLightViewProj;
void main() {
    gl_Position = uLightViewProj * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// Depth is written by the rasteriser itself, so there is nothing to compute, but OpenGL ES needs a
// fragment stage for the program to link. Colour and alpha are never read, so whatever is drawn
// with this program casts a solid shadow, even if it is see-through in the scene.
const char* const kShadowFragment = R"(
void main() {}
)";

// Vertices 0, 1 and 2 give corners (0, 0), (2, 0) and (0, 2), which land at (-1, -1), (3, -1) and
// (-1, 3) in clip space. The parts beyond the screen are clipped, leaving 0..1 in vUv across the
// visible area. Draw three vertices; a core profile wants a vertex array bound even though no
// attribute is read. A single triangle has no diagonal seam, where two triangles would shade some
// pixels twice. Its depth lies mid-range, so a depth test left on could reject it.
const char* const kFullScreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The grid size is repeated in kSkyQuads, so change both together. Vertex 50 is corner 2 of quad
// 8, the first cell of the second row, and lands at (-0.75, -0.83). The view direction runs from
// the unprojected near point to the far one. The square root makes the colour change fastest just
// above the horizon: at dir.y = 0.25 it is already halfway to the zenith, and below the horizon it
// stays uHorizon. The depth equals a buffer cleared to 1, so the depth test must accept equal
// values or no sky appears.
const char* const kSkyVertex = R"(
const int kColumns = 8;
const int kRows = 24;
const vec2 kCorners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 0.0), vec2(1.0, 1.0),
                                 vec2(0.0, 1.0));
uniform mat4 uInverseViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec3 vColor;
#if SUN_DISC
out vec3 vDirection;
#endif
void main() {
    int quad = gl_VertexID / 6;
    vec2 cell = vec2(float(quad - (quad / kColumns) * kColumns), float(quad / kColumns));
    vec2 ndc = (cell + kCorners[gl_VertexID - quad * 6]) / vec2(float(kColumns), float(kRows)) * 2.0 - 1.0;
    vec4 far = uInverseViewProj * vec4(ndc, 1.0, 1.0);
    vec4 near = uInverseViewProj * vec4(ndc, -1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
    float sun = max(dot(dir, -uSunDir), 0.0);
    float glow = sun * sun;
    glow *= glow;
    vColor = mix(uHorizon, uZenith, sqrt(max(dir.y, 0.0))) + uSunColor * (glow * glow * glow * 0.15);
#if SUN_DISC
    vDirection = dir;
#endif
    // On the far plane, so the sky drawn after the scene only fills what the scene left empty.
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The disc is smaller than a grid cell in an ordinary view, so it cannot be coloured per corner.
// It is full within about 1 degree of the sun's centre and gone by about 1.3. The direction has to
// be normalised again because blending unit vectors shortens them: midway between two that are 10
// degrees apart the length is 0.996, already under the 0.99975 threshold, and the disc would
// vanish there.
const char* const kSkyFragment = R"(
in vec3 vColor;
out vec4 fragColor;
#if SUN_DISC
in vec3 vDirection;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
void main() {
    // The sun's disc, about two degrees across.
    float toSun = dot(normalize(vDirection), -uSunDir);
    float disc = smoothstep(0.99975, 0.99985, toSun);
    fragColor = vec4(vColor + uSunColor * disc, 1.0);
}
#else
void main() { fragColor = vec4(vColor, 1.0); }
#endif
)";

// Goes with kFullScreenVertex, which supplies vUv. Alpha is forced to 1 because the scene writes
// its objects' own alpha, and a see-through value should not reach the window. The texture's
// filter decides how the view looks when scaled. The sampler reads an ordinary 2D texture, so a
// multisampled image has to be resolved into one first.
const char* const kCopyFragment = R"(
in vec2 vUv;
uniform sampler2D uImage;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uImage, vUv).rgb, 1.0); }
)";

}  // namespace render::shaders
