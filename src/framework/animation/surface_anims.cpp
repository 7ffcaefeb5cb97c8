/*
 * Animates how things look: tint, texture offset, alpha, text and a scrolling strip. Colours and
 * text advance in coroutines, fades and the strip in tweens, and the texture offset in a per-frame
 * update that a flag switches on. BGLoop starts by itself in OnStart; the others wait for Play.
 */
#include "framework/animation/surface_anims.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/render/flat_renderers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

void ColoringAnim::Describe(Fields<ColoringAnim>& fields) {
    fields.Inherit<LoopingAnim>();
    fields.Add("timeDo", &ColoringAnim::timeDo).AtLeast(0);
    fields.Add("colors", &ColoringAnim::colors);
}

void ColoringAnim::OnCreate() {
    spriteRenderer = Object().Get<SpriteRenderer>();
    if (!spriteRenderer) image = Object().Get<Image>();
}

void ColoringAnim::Play() {
    Stop();
    StartRoutine(IEColoring());
}

void ColoringAnim::Stop() {
    // Both the tint and the routine that awaits it have to end. The colour stays wherever the tint
    // had got to.
    Tweens::Kill(ID());
    StopAllRoutines();
}

Routine ColoringAnim::IEColoring() {
    while (true) {
        for (const Color color : colors) {
            if (spriteRenderer || image) {
                const Tween tint = spriteRenderer ? Tweens::Tint(this, *spriteRenderer, color, timeDo)
                                                  : Tweens::Tint(this, *image, color, timeDo);
                tint.SetEase(Ease::Linear).SetId(ID());
                co_await tint;
            } else {
                co_await Wait::NextFrame();
            }
        }
        // With an empty `colors` the inner loop never waits, so without this frame the routine
        // would spin for ever and hang the game.
        co_await Wait::NextFrame();
    }
}

void MaterialOffsetAnim::Describe(Fields<MaterialOffsetAnim>& fields) {
    fields.Inherit<LoopingAnim>();
    fields.Add("deltaSpeed", &MaterialOffsetAnim::deltaSpeed);
    fields.Needs<Renderer>();
}

void MaterialOffsetAnim::OnCreate() { render = Object().Get<Renderer>(); }

void MaterialOffsetAnim::OnUpdate() {
    if (!isPlaying) return;
    Material& material = render->GetMaterial();
    // Scaling by the frame's time keeps the speed independent of the frame rate: 0.5 repeats a
    // second over 0.02 s adds 0.01. Stop keeps the offset, so the next Play goes on from there.
    material.SetMainTextureOffset(material.MainTextureOffset() + deltaSpeed * Time::Delta());
}

namespace LumoExtension::Animation {

void FadingSpriteRenderer::Describe(Fields<FadingSpriteRenderer>& fields) {
    fields.Inherit<LoopingAnim>();
    fields.Add("mainSR", &FadingSpriteRenderer::mainSR).Required();
    fields.Add("timeDo", &FadingSpriteRenderer::timeDo).AtLeast(0);
    fields.Add("timeDo2", &FadingSpriteRenderer::timeDo2).AtLeast(0);
    fields.Add("fadeFull", &FadingSpriteRenderer::fadeFull);
    fields.Add("fade", &FadingSpriteRenderer::fade);
    fields.Add("loop", &FadingSpriteRenderer::loop).AtLeast(-1);
}

void FadingSpriteRenderer::Play() {
    // Each loop starts and ends at `fade`, so repeats join without a jump. A finite `loop`
    // therefore ends at `fade`; only Stop sets `fadeFull`.
    SetAlpha(fade);
    Tweens::NewSequence(this)
        .Append(Tweens::Fade(this, *mainSR, fadeFull, timeDo).SetEase(Ease::InOutSine))
        .Append(Tweens::Fade(this, *mainSR, fade, timeDo2).SetEase(Ease::InOutSine))
        .SetLoops(loop)
        .SetId(std::to_string(InstanceId()))
        .SetUnscaled();
}

void FadingSpriteRenderer::Stop() {
    Tweens::Kill(std::to_string(InstanceId()));
    SetAlpha(fadeFull);
}

void FadingSpriteRenderer::SetAlpha(float alpha) { mainSR->SetColor(mainSR->GetColor().WithAlpha(alpha)); }

void LoadingTextAnim::Describe(Fields<LoadingTextAnim>& fields) {
    fields.Inherit<LoopingAnim>();
    fields.Add("prefix", &LoadingTextAnim::prefix);
    fields.Add("parttern", &LoadingTextAnim::parttern);
    fields.Add("loop", &LoadingTextAnim::loop).AtLeast(0);
    fields.Add("time", &LoadingTextAnim::time).AtLeast(0);
    fields.Needs<Text>();
}

void LoadingTextAnim::OnCreate() { mainText = Object().Get<Text>(); }

void LoadingTextAnim::Play() {
    Stop();
    writing = StartRoutine(IEWrite());
}

Routine LoadingTextAnim::IEWrite() {
    while (true) {
        std::string line = prefix;
        // A `loop` of 3 gives four texts, "Loading" to "Loading...", 2 s a round at 0.5 s each.
        // The lower bound of 0 ensures a wait in each round; a negative value would spin without
        // one.
        for (int dots = 0; dots <= loop; ++dots, line += parttern) {
            mainText->SetText(line);
            co_await Wait::RealSeconds(time);
        }
    }
}

void BGLoop::Describe(Fields<BGLoop>& fields) {
    fields.Add("timeMove", &BGLoop::timeMove).AtLeast(0);
    fields.Needs<RectTransform>();
}

void BGLoop::OnStart() {
    RectTransform& rect = *Object().Get<RectTransform>();
    // The height is read once, so a later resize does not change the travel. A strip 800 high ends
    // at y -800.
    Tweens::AnchorMove(this, rect, {0, -rect.SizeDelta().y}, timeMove).SetEase(Ease::Linear).SetLoops(-1).SetUnscaled();
}

}  // namespace LumoExtension::Animation
