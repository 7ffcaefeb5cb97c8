/*
 * Fades a pane once the player lands or stands on it, hides it with a shatter effect, and brings
 * it back after a delay. The end of the fade calls Break, whose delayed call leads to ResetRender.
 * A revive goes straight to ResetRender.
 */
#include "world/objects/grounds/glass.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "framework/core/pool.h"
#include "player/player.h"

namespace RenderUltilities {

void SetAlpha(Material& material, const std::string& colorName, float alpha) {
    // The colour is read back first so that its other channels survive: (0.2, 0.4, 0.6, 1) with an
    // alpha of 0 becomes (0.2, 0.4, 0.6, 0).
    material.SetColor(colorName, material.GetColor(colorName).WithAlpha(alpha));
}

void SetAlpha(Renderer& renderer, const std::string& colorName, float alpha) {
    for (Material* material : renderer.Materials()) SetAlpha(*material, colorName, alpha);
}

}  // namespace RenderUltilities

void Glass_VKT::Describe(Fields<Glass_VKT>& fields) {
    fields.Add("_renderer", &Glass_VKT::_renderer).Required();
    fields.Add("brokenGlass", &Glass_VKT::brokenGlass).Required();
    fields.Add("breakSound", &Glass_VKT::breakSound);
    fields.Add("timeFade", &Glass_VKT::timeFade).AtLeast(0);
    fields.Add("timeRegen", &Glass_VKT::timeRegen).AtLeast(0);
    fields.Add("shaderColorName", &Glass_VKT::shaderColorName);
}

void Glass_VKT::OnStart() {
    ResetRender();
    Player_VKT::OnRevive.Subscribe(this, &Glass_VKT::OnPlayerRevive);
}

void Glass_VKT::Fade() {
    // The flag is set when the fade begins, not when the pane breaks, so further contacts cannot
    // restart the fade.
    if (std::exchange(isBroken, true)) return;
    const auto alpha = [this] { return _renderer->GetMaterial().MainColor().a; };
    const auto setAlpha = [this](float value) { RenderUltilities::SetAlpha(*_renderer, "_Color", value); };
    // With the default 0.3 seconds, an alpha that starts at 1 has reached 0.5 after 0.15 seconds.
    fadeTween = Tweens::To(this, *_renderer, alpha, setAlpha, 0.0f, timeFade).SetEase(Ease::Linear);
    fadeTween.OnComplete([this] { Break(); });
}

void Glass_VKT::Break() {
    _renderer->Object().SetActive(false);
    Feedback::Play(breakSound);
    Feedback::Spawn(brokenGlass, Object().Position());
    regenTween = Tweens::DelayedCall(this, timeRegen, [this] { ResetRender(); });
}

void Glass_VKT::ResetRender() {
    // A fade or regrowth still under way belongs to the pane that was, and would break or mend this one.
    fadeTween.Kill();
    regenTween.Kill();
    isBroken = false;
    _renderer->Object().SetActive(true);
    RenderUltilities::SetAlpha(*_renderer, shaderColorName, 1);
}
