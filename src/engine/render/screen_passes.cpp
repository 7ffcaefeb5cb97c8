/*
 * Draws the sky, copies, blurs and the vignette, each as one triangle that covers the target and
 * needs no vertex data. Every pass starts with `Use`, which builds its program at first need and
 * switches depth test, culling and blending off; a pass that wants one of them must switch it on
 * after that call.
 */
#include "engine/render/screen_passes.h"

#include "engine/render/view.h"

namespace {

// Vertices 0, 1 and 2 get uv (0, 0), (2, 0) and (0, 2), hence positions (-1, -1), (3, -1) and (-1,
// 3): the part on screen has uv from 0 to 1. Depth is that of the far plane.
constexpr const char* CoveringTriangle = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The glow round the sun begins at a cosine of 0.875 and its disc at 0.998. Fog colour fills all
// below the horizon and gives way to the sky by a ray height of 0.1.
constexpr const char* Sky = R"(
uniform vec3 cornerRay, rayAcross, rayUp, toSun, zenith, horizon, fogColor;

void main() {
    vec3 ray = normalize(cornerRay + rayAcross * uv.x + rayUp * uv.y);
    float low = 1.0 - clamp(ray.y * 1.3, 0.0, 1.0);
    vec3 color = mix(zenith, horizon, low * low * low);
    float sun = dot(ray, toSun), halo = max(sun * 8.0 - 7.0, 0.0);
    color = mix(color, vec3(1.0, 0.98, 0.88), max(halo * halo * halo * 0.5, clamp((sun - 0.998) * 3000.0, 0.0, 1.0)));
    result = vec4(mix(fogColor, color, clamp(ray.y * 10.0, 0.0, 1.0)), 1.0);
}
)";

constexpr const char* PlainCopy = R"(
uniform sampler2D picture;

void main() { result = texture(picture, uv); }
)";

constexpr const char* BlurredCopy = R"(
uniform sampler2D picture;
uniform vec2 spread;

void main() {
    vec2 across = vec2(spread.x, -spread.y);
    result = 0.25 * (texture(picture, uv + spread) + texture(picture, uv - spread) +
                     texture(picture, uv + across) + texture(picture, uv - across));
}
)";

// Strength is 0.3 in the middle, 0.3 + 1.6 * 0.25 = 0.7 halfway along a side, and 1 in the
// corners, where 1.1 is cut off.
constexpr const char* Vignette = R"(
uniform vec4 color;

void main() { result = color * min(0.3 + 1.6 * dot(uv - 0.5, uv - 0.5), 1.0); }
)";

void Cover() { Gl::DrawArrays(GL_TRIANGLES, 0, 3); }

}  // namespace

void ScreenPasses::DrawSky(const View& view) {
    const ShaderProgram& program = Use(sky, Sky);
    // The picture's extent at distance 1: 800 pixels at a focal length of 400 give 2, a right
    // angle of view.
    const Vector2 lens = view.orthographic ? Vector2{1} : Vector2{view.size} / view.focalLength;
    program.Set("cornerRay", view.forward - (view.right * lens.x + view.up * lens.y) / 2.0f);
    program.Set("rayAcross", view.right * lens.x);
    program.Set("rayUp", view.up * lens.y);
    program.Set("toSun", -view.atmosphere.SunDirection());
    program.Set("zenith", Rgb(view.atmosphere.Zenith()));
    program.Set("horizon", Rgb(view.atmosphere.Horizon()));
    program.Set("fogColor", Rgb(view.atmosphere.FogColor()));
    glEnable(GL_DEPTH_TEST);
    // The triangle lies exactly at the far depth, so `GL_LESS` would reject it on a target cleared
    // to that depth.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(false);
    Cover();
}

void ScreenPasses::Copy(const Texture& picture) {
    Use(copy, PlainCopy);
    picture.Bind();
    Cover();
}

void ScreenPasses::Blur(const Texture& picture) {
    // Taps lie 0.6 texels off in x and y, so with linear filtering each blends neighbouring
    // texels.
    Use(blur, BlurredCopy).Set("spread", 0.6f / Vector2{picture.Size()});
    picture.Bind();
    Cover();
}

void ScreenPasses::DrawVignette(Color color) {
    Use(vignette, Vignette).Set("color", Gl::Premultiplied(color));
    Gl::BlendPremultiplied();
    Cover();
}

const ShaderProgram& ScreenPasses::Use(std::optional<ShaderProgram>& program, const char* fragment) {
    if (!program) program.emplace(CoveringTriangle, std::string{"in vec2 uv;\nout vec4 result;\n"} + fragment);
    program->Use();
    // Core profiles refuse to draw without a bound vertex array, even an empty one.
    noVertices.Bind();
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
    return *program;
}
