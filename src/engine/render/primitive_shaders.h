/*
 * Holds the two stages that place and light a primitive, as GLSL text. The vertex stage stretches
 * a unit shape to its half size, tapers it, turns and moves it into the world, and hands on
 * colours, fog, shadow map coordinates and pattern coordinates, which are interpolated over each
 * triangle. The fragment stage lights and patterns each pixel from these. What one stage puts out
 * and the other takes in stands under the same conditions, so a variable added to one needs its
 * match, under the same #if, in the other. With DEPTH_ONLY the position alone is left, worked out
 * by the same lines as in the full picture.
 */
#pragma once

/// The GLSL of primitives. `PrimitivePainter` defines PATTERN, the name of each pattern, SHADOWED and DEPTH_ONLY.
/// Each variant holds only what it needs, since a software rasteriser runs both sides of a branch that some of the
/// vertices or pixels it shades together take and others do not; one that none of them takes costs next to nothing.
namespace PrimitiveShaders {

// Insets grow with the rounding and not with the size, so bevels keep their width on a long box. A
// taper of 0.5 leaves the foot whole and halves the top. Normals are divided by the half size, so
// (2, 1, 1) turns (1, 1, 0) into (0.5, 1, 0), except on rigid shapes. From two radii away, a cap's
// rim moves from 90 to acos(1/2) = 60 degrees. Round the y axis, patterns repeat a whole number of
// times and so meet at the seam: radius 1 and size 0.5 give round(12.57) = 13.
inline constexpr const char* Vertex = R"(
layout(location = 0) in vec4 stretch;  // w: the projection of patterns
layout(location = 1) in vec4 inset;    // w: the turn round the y axis
layout(location = 2) in vec4 facing;   // w: rigid
layout(location = 3) in vec4 axisX;
layout(location = 4) in vec4 axisY;
layout(location = 5) in vec4 axisZ;
layout(location = 6) in vec4 halfSize;  // w: rounding
layout(location = 7) in vec4 baseColor;
layout(location = 8) in vec4 topColor;  // w: taper
layout(location = 9) in vec4 patternColor;
layout(location = 10) in vec4 finish;  // the pattern's offset and size, and the glow

uniform mat4 worldToClip;
uniform vec4 eyePoint;  // w: 0 where the projection is parallel and xyz is the way towards the eye
#if !DEPTH_ONLY
uniform mat4 worldToShadow;
uniform vec4 fogPlane;
out vec4 color;
out vec4 normalAndFog;
flat out float glow;
#if SHADOWED
out vec3 shadowPoint;
#endif
#if PATTERN
out vec2 uv;
out vec3 secondColor;
#endif
#endif

// Moves a point of the cap round +z to the cap of the unit sphere that the eye sees, wherever the sphere is stretched,
// as far from the middle as it was: the rim to the silhouette, and every point onto the sphere.
vec3 FacingTheEye(vec3 point, mat3 axes) {
    vec3 toEye = (eyePoint.xyz - vec3(axisX.w, axisY.w, axisZ.w) * eyePoint.w) * axes / halfSize.xyz;
    float reach = length(toEye);
    vec3 ahead = toEye / reach;
    vec3 side = normalize(cross(abs(ahead.y) < 0.9 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0), ahead));
    // The eye sees the sphere as far as the circle where its lines of sight touch it.
    float rim = acos(eyePoint.w / max(reach, 1.0));
    float polar = acos(clamp(point.z, -1.0, 1.0)) * rim / 1.5707964;
    float across = length(point.xy);
    vec2 way = across > 1e-6 ? point.xy / across : vec2(0.0);
    return cos(polar) * ahead + sin(polar) * (way.x * side + way.y * cross(ahead, side));
}

void main() {
    float taper = topColor.w;
    mat3 axes = mat3(axisX.xyz, axisY.xyz, axisZ.xyz);
    vec3 shape = stretch.xyz, outward = facing.xyz;
    if (stretch.w > 3.5) {
        shape = FacingTheEye(shape, axes);
        outward = shape;
    }
    vec3 local = shape * halfSize.xyz + inset.xyz * halfSize.w;
    local.xz *= 1.0 - taper * (local.y / halfSize.y * 0.5 + 0.5);
    vec4 world = vec4(axes * local + vec3(axisX.w, axisY.w, axisZ.w), 1.0);
    gl_Position = worldToClip * world;

#if !DEPTH_ONLY
    vec3 normal = outward;
    normal.y += taper * 0.5 * length(normal.xz);
    normal = normalize(axes * (facing.w > 0.5 ? normal : normal / halfSize.xyz));
    normalAndFog = vec4(normal, dot(fogPlane, world));

    // Sides darken a little towards their foot, which sets things apart that have the same colour.
    float foot = 1.0 - 0.05 * (1.0 - shape.y) * (1.0 - abs(outward.y)) * (1.0 - finish.w);
    color = vec4((outward.y > 0.5 ? topColor.rgb : baseColor.rgb) * foot, baseColor.a);
    glow = finish.w;
#if SHADOWED
    shadowPoint = (worldToShadow * (world + vec4(normal * 0.07, 0.0))).xyz * 0.5 + 0.5;
#endif
#if PATTERN
    vec2 point = stretch.w < 0.5 ? local.zy : stretch.w < 1.5 ? local.xz : local.xy;
    vec2 extent = stretch.w < 0.5 ? halfSize.zy : stretch.w < 1.5 ? halfSize.xz : halfSize.xy;
#if PATTERN == Planks || PATTERN == Tiles || PATTERN == Checker || PATTERN == Ribs
    uv = (point / extent * 0.5 + 0.5) * max(round(2.0 * extent / finish.z), 1.0);
#else
    uv = point / finish.z;
#endif
    if (stretch.w > 2.5) uv.x = inset.w * max(round(6.2832 * halfSize.x / finish.z), 1.0);
    uv += finish.xy;
    secondColor = patternColor.a > 0.0 ? mix(color.rgb, patternColor.rgb * foot, patternColor.a)
                                       : color.rgb * vec3(0.80, 0.79, 0.83);
#endif
#endif
}
)";

// Between two faces at right angles the normal's squared length falls to 0.5, so `edge` reaches
// 0.36: this brightens the bevel and, from 0.05 on, takes the pattern off it. A round shape of six
// segments falls to 0.75 as well, so `chamfered` must be 0 there. Bands are sharp while a pixel
// spans up to a sixth of a period, and an even tone from half a period on. Checker is an exclusive
// or: 1 and 1 give 1 + 1 - 2 = 0. Shadows begin to fade at 0.4 of the shadowed width from its
// middle and end at 0.5.
inline constexpr const char* Fragment = R"(
#if DEPTH_ONLY
void main() {}
#else
uniform vec3 toSun, sunColor, meanLight, upLight, fillLight, fogColor;
uniform float chamfered;
in vec4 color;
in vec4 normalAndFog;
flat in float glow;
out vec4 result;

#if SHADOWED
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
uniform vec2 shadowMiddle;  // of the shadowed area
uniform float shadowedShare;  // of the map's width
in vec3 shadowPoint;

// Two filtered taps, a little apart, soften the edge enough; each more costs a software rasteriser dearly.
float Sunlight() {
    vec3 a = vec3(0.6, 0.25, 0.0) * shadowTexel;
    float lit = 0.5 * (texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a));
    // Shadows fade out towards the edges of the shadowed area, and of the map's depth.
    vec2 across = abs(shadowPoint.xy - shadowMiddle) / shadowedShare;
    float away = max(max(across.x, across.y), abs(shadowPoint.z - 0.5));
    return max(lit, min(away * 10.0 - 4.0, 1.0));
}
#endif

#if PATTERN
in vec2 uv;
in vec3 secondColor;

// From 0 at whole numbers up to 0.5 between them.
float Zigzag(float x) { return abs(fract(x + 0.5) - 0.5); }

// Bands round the whole numbers that cover the given share, and melt into an even tone in the distance.
float Bands(float x, float share) {
    float pixel = fwidth(x) + 1e-5;
    float sharp = clamp((share * 0.5 - Zigzag(x)) / pixel + 0.5, 0.0, min(share / pixel, 1.0));
    return mix(sharp, share, clamp(pixel * 3.0 - 0.5, 0.0, 1.0));
}

float PatternCover() {
#if PATTERN == Stripes
    return Bands(uv.x + uv.y, 0.5);
#elif PATTERN == Planks
    float board = uv.y * 2.0;
    return max(Bands(board, 0.1), fract(floor(board) * 0.382) * 0.4 * clamp(1.5 - fwidth(board) * 2.0, 0.0, 1.0));
#elif PATTERN == Tiles
    return max(Bands(uv.x, 0.05), Bands(uv.y, 0.05));
#elif PATTERN == Checker
    float a = Bands(uv.x * 0.5 - 0.25, 0.5), b = Bands(uv.y * 0.5 - 0.25, 0.5);
    return a + b - 2.0 * a * b;
#elif PATTERN == Cracks
    vec2 p = mat2(0.7, 0.3, -0.3, 0.7) * uv;
    p += vec2(Zigzag(p.y * 1.3 + p.x * 0.4), Zigzag(p.x * 1.1 - p.y * 0.3)) * 0.5 + vec2(Zigzag(p.y * 3.7), Zigzag(p.x * 4.3)) * 0.15;
    return max(Bands(p.x, 0.05), Bands(p.y, 0.04));
#elif PATTERN == Ribs
    return Bands(uv.x * 2.0 + 0.5, 0.4);
#elif PATTERN == Waves
    float swell = Zigzag(uv.x + floor(uv.y + 0.5) * 0.37);
    float crest = Zigzag(uv.x * 0.31 + floor(uv.y + 0.5) * 0.61);
    float offset = abs(fract(uv.y + 0.5) - 0.5 - swell * swell * (1.5 - 2.0 * swell) + 0.12);
    float pixel = fwidth(uv.y) + 0.2 * fwidth(uv.x) + 1e-5;
    return clamp((crest * 0.3 - 0.06 - offset) / pixel + 0.5, 0.0, 1.0) * clamp(1.2 - pixel * 3.0, 0.0, 1.0);
#elif PATTERN == Chevrons
    return Bands(uv.y + abs(uv.x), 0.4);
#endif
}
#endif

void main() {
    // Between the faces of a chamfer the normal is short, which tells where the edges are.
    vec3 normal = normalAndFog.xyz;
    float squared = dot(normal, normal);
    float edge = max(0.86 - squared, 0.0) * chamfered;
    normal *= inversesqrt(squared);

    vec3 surface = color.rgb;
#if PATTERN
    surface = mix(surface, secondColor, PatternCover() * max(1.0 - edge * 20.0, 0.0));
#endif
    float sun = max(dot(normal, toSun), 0.0);
#if SHADOWED
    sun *= Sunlight();
#endif
    vec3 ambient = meanLight + upLight * normal.y + dot(normal, fillLight);
    vec3 light = mix(ambient + sunColor * sun, vec3(1.0), glow);
    // Shade deepens a colour where it would otherwise turn it grey.
    light += (surface - 0.7) * (0.55 * max(1.0 - light.g, 0.0));
    vec3 lit = surface * light + edge * (0.08 + 0.2 * sun);
    result = vec4(mix(lit, fogColor, clamp(normalAndFog.w, 0.0, 1.0)), color.a);
}
#endif
)";

}  // namespace PrimitiveShaders
