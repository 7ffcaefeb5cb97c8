/*
 * Plays fades, moves and scalings between a hidden and a visible state. Each `PlayAnimation` stops
 * the earlier tween, puts the object in the opposite state and starts a new tween towards the
 * wanted one, with `finish` as its completion. The move and the scaling first wait out `delayPlay`
 * in a delayed call. `ApplyConfigs` also looks up the component that a fade or move works on, so
 * it must run before that tween is made.
 */
#include "framework/animation/graphic_anim.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"

namespace LumoExtension::Animation {

namespace {

Tween Configured(Tween tween, const GraphicAnimConfigs& configs, Callback finish) {
    return tween.SetEase(configs.Ease).SetUnscaled().OnComplete(std::move(finish));
}

}  // namespace

void GraphicAnimConfigs::Describe(Fields<GraphicAnimConfigs>& fields) {
    fields.Add("Ease", &GraphicAnimConfigs::Ease);
    fields.Add("TimeDo", &GraphicAnimConfigs::TimeDo).AtLeast(0);
}

void GraphicFadeConfig::Describe(Fields<GraphicFadeConfig>& fields) {
    fields.Inherit<GraphicAnimConfigs>();
    fields.Add("Alpha", &GraphicFadeConfig::Alpha).Between(0, 1);
}

void MoveConfigs::Describe(Fields<MoveConfigs>& fields) {
    fields.Inherit<GraphicAnimConfigs>();
    fields.Add("AnchorPosition", &MoveConfigs::AnchorPosition);
}

void ScaleConfigs::Describe(Fields<ScaleConfigs>& fields) {
    fields.Inherit<GraphicAnimConfigs>();
    fields.Add("Scale", &ScaleConfigs::Scale);
}

void BaseGraphicAnim::Describe(Fields<BaseGraphicAnim>& fields) {
    fields.Add("ControlByGUIAnim", &BaseGraphicAnim::ControlByGUIAnim);
    fields.Add("mustWait", &BaseGraphicAnim::mustWait);
}

void GraphicFade::Describe(Fields<GraphicFade>& fields) {
    fields.Inherit<GraphicAnim>();
    fields.Needs<CanvasGroup>();
}

void GraphicFade::PlayAnimation(GraphicState state, Callback finish) {
    KillAnimation();
    ApplyConfigs(GetOpositeConfigs(state));
    const GraphicFadeConfig& to = GetConfigs(state);
    doingTween = Configured(Tweens::Fade(this, *group, to.Alpha, to.TimeDo), to, std::move(finish));
}

void GraphicFade::ApplyConfigs(const GraphicFadeConfig& configs) {
    if (!group) group = Object().Get<CanvasGroup>();
    group->SetAlpha(configs.Alpha);
}

void GraphicMove::Describe(Fields<GraphicMove>& fields) {
    fields.Inherit<GraphicAnim>();
    fields.Needs<RectTransform>();
}

void GraphicMove::PlayAnimation(GraphicState state, Callback finish) {
    ApplyConfigs(GetOpositeConfigs(state));
    KillAnimation();
    // The start values already show during the delay. `to` is a copy, so changing the configs
    // meanwhile does not alter this run.
    moveTween = Tweens::DelayedCall(this, delayPlay, [this, to = GetConfigs(state), finish] {
        // Replaces the delay in `moveTween`, so `KillAnimation` reaches the move as well.
        moveTween = Configured(Tweens::AnchorMove(this, *target, to.AnchorPosition, to.TimeDo), to, finish);
    });
}

void GraphicMove::ApplyConfigs(const MoveConfigs& configs) {
    if (!target) target = Object().Get<RectTransform>();
    target->SetAnchoredPosition(configs.AnchorPosition);
}

void GraphicScale::PlayAnimation(GraphicState state, Callback finish) {
    // Reports before anything moves and leaves `finish` empty, so the end of the tween does not
    // report a second time.
    if (!mustWait) Invoke(std::exchange(finish, {}));
    ApplyConfigs(GetOpositeConfigs(state));
    KillAnimation();
    doingTween = Tweens::DelayedCall(this, delayPlay, [this, to = GetConfigs(state), finish] {
        doingTween = Configured(Tweens::Scale(this, Object(), to.Scale, to.TimeDo), to, finish);
    });
}

void GraphicScale::ApplyConfigs(const ScaleConfigs& configs) { Object().SetLocalScale(configs.Scale); }

}  // namespace LumoExtension::Animation
