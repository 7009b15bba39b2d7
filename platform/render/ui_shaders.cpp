/*
 * Sources for one vertex and one fragment shader, specialised by the MODE and RADIAL macros, which
 * must be defined ahead of them. The vertex stage places a quad and hands on its shape and fill
 * values; the fragment stage drops what lies outside the fill, then calls the shade() chosen by
 * MODE.
 */
#include "platform/render/ui_shaders.h"

namespace render::shaders {

// Maps uArea onto the whole viewport, so the same program serves the window and a single layer:
// with x 100 and width 200, a position of 200 lands at 0, the middle. MODE 1 premultiplies here,
// once per vertex; the other modes apply alpha per pixel.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec2 aFill;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec4 aExtra;
// The part of the canvas drawn over the viewport: x, y, width, height.
uniform vec4 uArea;
out vec2 vUv;
out vec2 vLocal;
out vec2 vFill;
// The same at each corner of a quad: not interpolated.
flat out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vExtra;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vFill = aFill;
#if MODE == 1
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
#else
    vColor = aColor;
#endif
    vShape = aShape;
    vExtra = aExtra;
    gl_Position = vec4((aPosition - uArea.xy) / uArea.zw * 2.0 - 1.0, 0.0, 1.0);
}
)";

// In MODE 0, d is negative inside the rounded box and 0 on its edge, where alpha is 0.5: for half
// size 50 x 20 and corner 10, the point (50, 0) gives q = (10, -10) and d = 0. In MODE 2 the
// outline adds alpha but no colour, so it comes out dark. A radial fill measures turns from the
// top: a point straight to the right is at 0.25, so an amount of 0.25 keeps the upper right
// quarter.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec2 vLocal;
in vec2 vFill;
flat in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vExtra;
uniform sampler2D uImage;
out vec4 fragColor;

#if MODE == 0
vec4 shade() {
    vec2 halfSize = vShape.yz;
    float corner = vShape.w;
    vec2 q = abs(vLocal) - halfSize + vec2(corner);
    float d = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - corner;
    float aa = max(fwidth(d), 1e-3);
    float alpha = clamp(0.5 - d / aa, 0.0, 1.0);
    int style = int(vExtra.z + 0.5);
    float t = clamp(vLocal.y / max(halfSize.y, 1.0), -1.0, 1.0) * 0.5 + 0.5;
    vec3 rgb = vColor.rgb;
    if (style == 0) {
        float rim = clamp(0.5 - (-d - 2.0) / aa, 0.0, 1.0);
        rgb = mix(rgb * (0.92 + 0.1 * t), min(rgb * 1.4 + 0.12, vec3(1.0)), rim);
    } else if (style == 1) {
        float rim = clamp(0.5 - (-d - 3.0) / aa, 0.0, 1.0);
        rgb = rgb * (0.8 + 0.28 * t) + vec3(0.1) * smoothstep(0.55, 0.95, t);
        rgb = mix(rgb, vColor.rgb * 0.5, rim);
    } else if (style == 2) {
        rgb *= 0.85 + 0.25 * t;
    }
    return vec4(min(rgb, vec3(1.0)), 1.0) * (vColor.a * alpha);
}
#elif MODE == 1
// vColor comes premultiplied.
vec4 shade() { return texture(uImage, vUv) * vColor; }
#else
vec4 shade() {
    float d = texture(uImage, vUv).r;
    float w = max(fwidth(d) * 0.7, 1e-3);
    float body = smoothstep(0.5 - w, 0.5 + w, d);
    float alpha = body;
    if (vExtra.z > 0.5) alpha = body + 0.75 * smoothstep(0.3 - w, 0.3 + w, d) * (1.0 - body);
    return vec4(vColor.rgb * body, alpha) * vColor.a;
}
#endif

void main() {
    // Fills across or up come cut short at their corners, so this drops no pixel of theirs; it stays because a
    // program that may discard costs the software rasteriser about 4 MB less code in a level than one that
    // never does.
    int method = int(vExtra.x + 0.5);
    if ((method == 1 && vFill.x > vExtra.y) || (method == 2 && vFill.y > vExtra.y)) discard;
#if RADIAL
    // Clockwise from the top.
    vec2 d = vFill - 0.5;
    float turn = atan(d.x, d.y) / 6.2831853;
    if (turn < 0.0) turn += 1.0;
    if (turn > vExtra.y) discard;
#endif
    fragColor = shade();
}
)";

}  // namespace render::shaders
