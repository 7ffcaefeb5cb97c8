/*
 * Draws the world for the main camera each frame and, on request, into a caller's target or a
 * bitmap. A painter collects a view into its draw list, then draws that list: opaque things, the
 * sky if wanted, and blended things in list order. The painters are made on first use, when a GL
 * context must be current. Photographs have a painter of their own, so they leave the list and
 * targets of a drawing in progress alone.
 */
#include "engine/render/world_renderer.h"

#include <span>
#include <utility>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_stats.h"
#include "engine/render/image_effect.h"
#include "engine/render/marker_layer.h"
#include "engine/render/primitive_painter.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_passes.h"
#include "engine/scene/scene_object.h"

namespace {

/// Rows of the picture that is enlarged to make a blur.
constexpr int BlurredHeight = 270;

// Both the scissor test and the depth mask limit `glClear`, so they are reset first, and they stay
// that way for what is drawn next.
void Clear(Color color) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(true);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

template <class Target>
Target& Sized(std::optional<Target>& target, glm::ivec2 size) {
    // A change of size destroys the old target before making the new one, so a reference from an
    // earlier call must not be kept.
    if (!target || target->Size() != size) target.emplace(size);
    return *target;
}

}  // namespace

/// Holds all that needs a GL context.
class WorldRenderer::Painter {
public:
    explicit Painter(PrimitivePainter& shared) : primitives(shared) {}

    void DrawScreen(const Camera& camera, glm::ivec2 screen, std::span<const Rect> hidden) {
        const auto* effect = camera.Object().Get<ImageEffect>();
        if (effect && !effect->Enabled()) effect = nullptr;
        const bool blurred = effect && effect->blur;
        // A 1920x1080 screen gives 480x270. The lower bound of 1 keeps a very narrow screen from
        // rounding to no columns, and the caller has already ruled out a height of zero.
        const glm::ivec2 size = blurred ? glm::max(screen * BlurredHeight / screen.y, 1) : screen;

        View view{camera, size, RenderSettings::Current(), &shadowAnchor};
        // A blur spreads what is hidden into what is not.
        if (!blurred) view.hidden.assign(hidden.begin(), hidden.end());
        list.Collect(view, true);
        // The scissor test is global, and a rectangle left by other drawing would cut the shadows.
        glDisable(GL_SCISSOR_TEST);
        primitives.DrawShadows(list);

        // A blur needs a texture to read from, so it takes this way even on a CPU. Without one, a
        // software rasteriser draws straight to the screen, unsmoothed.
        if (blurred || !software) {
            const RenderTarget& target = Sized(picture, size);
            DrawSmooth(screenSamples, target, true, view.hidden);
            RenderTarget::BindScreen();
            blurred ? passes.Blur(target.GetTexture()) : passes.Copy(target.GetTexture());
        } else {
            RenderTarget::BindScreen();
            DrawScene(true, view.hidden);
        }
        // These go onto the screen after the picture, so a blur does not touch them.
        if (effect && effect->vignette) passes.DrawVignette(effect->vignetteColor);
        DrawMarkerLayer(quads, view);
    }

    void DrawCutOut(const Camera& camera, const RenderTarget& target) {
        Atmosphere studio;
        // The sun turns with the camera: at a yaw of 90 it stands at 120, so a subject is lit from
        // the same side in each cut-out. The fog begins at the far clip, beyond all that is drawn.
        studio.sunAngles = {35, camera.Object().EulerAngles().y + 30};
        studio.fogStart = camera.FarClip();
        studio.fogEnd = 2 * camera.FarClip();
        const View view{camera, target.Size(), studio};
        list.Collect(view, false);
        DrawSmooth(cutOutSamples, target, false);
    }

    Bitmap Photograph(const SceneObject& model, const View& view) {
        list.Collect(view, model);
        const RenderTarget& target = Sized(picture, view.size);
        DrawSmooth(cutOutSamples, target, false);
        // `glReadPixels` cannot read a multisampled framebuffer, so the resolved one is bound.
        // Four bytes a pixel suit the default row alignment at any width.
        target.Bind();
        Bitmap bitmap{view.size, std::vector<glm::u8vec4>(view.size.x * view.size.y)};
        glReadPixels(0, 0, view.size.x, view.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        return bitmap;
    }

private:
    void DrawSmooth(std::optional<MultisampleTarget>& samples, const RenderTarget& target, bool withSky,
                    std::span<const Rect> hidden = {}) {
        Sized(samples, target.Size()).Bind();
        DrawScene(withSky, hidden);
        samples->ResolveInto(target);
    }

    // Expects the target to be bound and the list collected. Blended things come last because they
    // mix with the colours already behind them.
    void DrawScene(bool withSky, std::span<const Rect> hidden) {
        const View& view = list.GetView();
        Clear({0, 0, 0, 0});
        DepthBeforeAll(hidden);
        primitives.DrawOpaque(list);
        if (withSky) passes.DrawSky(view);

        quads.Begin(view);
        for (auto item = list.blended.begin(); item != list.blended.end();) {
            if (item->quads) {
                item++->quads->DrawQuads(quads, view);
                continue;
            }
            // The search starts at the item itself, which always matches, so the loop moves on by
            // at least one. Blended kinds A, A, B make two calls: A with A, then B.
            const auto end = std::find_if(item, list.blended.end(),
                                          [&item](const auto& next) { return next.quads || next.kind != item->kind; });
            // The batch holds quads from earlier in the list; flushed later, they would cover what
            // belongs in front of them.
            quads.Flush();
            primitives.DrawBlended(list, {item, end});
            item = end;
        }
        quads.Flush();
    }

    /// Where the whole pixels of these rectangles are, nothing drawn later passes the test of depth, and so nothing is
    /// shaded.
    static void DepthBeforeAll(std::span<const Rect> rectangles) {
        if (rectangles.empty()) return;
        glEnable(GL_SCISSOR_TEST);
        glClearDepthf(0);
        for (const Rect& rectangle : rectangles) {
            // Rounding inwards spares pixels covered only in part: 10.4 to 20.7 becomes 11 to 20.
            // A sliver from 10.2 to 10.8 becomes 11 to 10 and is skipped.
            const glm::ivec2 low = glm::ceil(rectangle.position), high = glm::floor(rectangle.Max());
            if (high.x <= low.x || high.y <= low.y) continue;
            glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        // `Clear` relies on this value; left at 0, it would hide the whole next picture.
        glClearDepthf(1);
        glDisable(GL_SCISSOR_TEST);
    }

    /// Multisampling costs a graphics processor next to nothing, and triples the work of a CPU.
    const bool software = Gl::IsSoftwareRasteriser();
    DrawList list;
    ShadowAnchor shadowAnchor;
    PrimitivePainter& primitives;
    QuadBatch quads;
    ScreenPasses passes;
    std::optional<RenderTarget> picture;
    // Kept apart because `Sized` remakes a target whenever the size changes, which alternating
    // screens and cut-outs would cause every time.
    std::optional<MultisampleTarget> screenSamples, cutOutSamples;
};

WorldRenderer::WorldRenderer() { Engine::Current().On(Phase::DrawWorld).Subscribe(this, &WorldRenderer::DrawScreen); }
WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::DrawCutOut(const Camera& camera, const RenderTarget& target) {
    GetPainter().DrawCutOut(camera, target);
    RenderTarget::BindScreen();
}

Bitmap WorldRenderer::Photograph(const SceneObject& model, const View& view) {
    GLint framebuffer = 0, viewport[4];
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);

    // Called for its side effect: it makes the `primitives` that the photographer borrows.
    GetPainter();
    if (!photographer) photographer = std::make_unique<Painter>(*primitives);
    Bitmap bitmap = photographer->Photograph(model, view);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    Gl::SetEnabled(GL_SCISSOR_TEST, scissored);
    return bitmap;
}

WorldRenderer::Painter& WorldRenderer::GetPainter() {
    if (!painter) {
        primitives = std::make_unique<PrimitivePainter>();
        painter = std::make_unique<Painter>(*primitives);
    }
    return *painter;
}

void WorldRenderer::DrawScreen() {
    DrawStats::Reset();
    const glm::ivec2 screen = Screen::Size();
    if (screen.x <= 0 || screen.y <= 0) return;
    // Comes before the early return below, so that it runs while an overlay still hides
    // everything.
    if (!std::exchange(resolvesWarmedUp, true)) WarmUpResolves();
    Overlay overlay;
    OnPictureDue.Raise(overlay);
    if (overlay.hidesAll) {
        // What is placed while none of the world shows stands still meanwhile, and so shows with a kept shadow.
        for (Renderer* renderer : Renderer::Running()) renderer->SeenOn();
        return;
    }

    if (const Camera* camera = Camera::Main()) {
        GetPainter().DrawScreen(*camera, screen, overlay.hides);
    } else {
        ClearScreen();
    }
}

void WorldRenderer::WarmUpResolves() {
    for (const int side : {3, 4}) {
        const MultisampleTarget samples{glm::ivec2{side}};
        samples.Bind();
        Clear({0, 0, 0, 0});
        samples.ResolveInto(RenderTarget{glm::ivec2{side}});
    }
}

void WorldRenderer::ClearScreen() {
    RenderTarget::BindScreen();
    Clear({0, 0, 0, 1});
}
