/*
 * Switches level objects between open and closed, either at once through SetState or through Open
 * and Close, which report back when done. The base versions apply the state and then call finish,
 * which suits kinds that change instantly. The transform kind replaces them with tweens and calls
 * finish when its move ends. OpenTogglers joins several such callbacks into one, and
 * TogglerGroup_VKT builds on it.
 */
#include "world/objects/togglers/togglers.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/animation/looping_anim.h"
#include "world/objects/feedback.h"

void Toggler_VKT::Describe(Fields<Toggler_VKT>& fields) {
    // These names let level data drive any kind of toggler. Open and Close go through wrappers
    // that pass no callback.
    fields.Operation("SetState", &Toggler_VKT::SetState);
    fields.Operation("Open", &Toggler_VKT::OpenOnEvent);
    fields.Operation("Close", &Toggler_VKT::CloseOnEvent);
}

void Toggler_VKT::Open(Callback finish) {
    SetState(true);
    Invoke(finish);
}

void Toggler_VKT::Close(Callback finish) {
    SetState(false);
    Invoke(finish);
}

void OpenTogglers(const std::vector<Ref<Toggler_VKT>>& togglers, Callback finish) {
    // Every toggler gets a copy of this callback, so the counter sits behind a shared pointer for
    // all copies to lower the same number. With three togglers it goes 3, 2, 1, 0 and finish runs
    // at the third call. If one of them is overtaken and never reports, finish does not run.
    const auto countOne = [left = std::make_shared<size_t>(togglers.size()), finish] {
        if (--*left == 0) Invoke(finish);
    };
    for (const auto& toggler : togglers) toggler->Open(countOne);
}

void ActiveToggler_VKT::Describe(Fields<ActiveToggler_VKT>& fields) {
    fields.Inherit<Toggler_VKT>();
    fields.Add("reverse", &ActiveToggler_VKT::reverse);
}

// The comparison flips the result when reverse is set: open gives active normally and inactive in
// reverse.
void ActiveToggler_VKT::SetState(bool isOpen) { Object().SetActive(isOpen != reverse); }

void AnimationToggler_VKT::Describe(Fields<AnimationToggler_VKT>& fields) {
    fields.Inherit<Toggler_VKT>();
    fields.Add("anim", &AnimationToggler_VKT::anim).Required();
    fields.Add("reverse", &AnimationToggler_VKT::reverse);
}

void AnimationToggler_VKT::SetState(bool isOpen) { isOpen != reverse ? anim->Play() : anim->Stop(); }

void AnimationToggler_VKT::Open(Callback finish) {
    // As the last member of an OpenTogglers call, this runs the shared finish before its own
    // animation has started.
    Invoke(finish);
    SetState(true);
}

void AnimationToggler_VKT::Close(Callback finish) {
    Invoke(finish);
    SetState(false);
}

void GroupToggler_VKT::Describe(Fields<GroupToggler_VKT>& fields) {
    fields.Inherit<Toggler_VKT>();
    fields.Add("onGroup", &GroupToggler_VKT::onGroup);
    fields.Add("part", &GroupToggler_VKT::part);
    fields.Add("offGroup", &GroupToggler_VKT::offGroup);
}

void GroupToggler_VKT::SetState(bool isOpen) {
    // Both groups are optional, so a toggler may show something only when open or only when
    // closed.
    if (onGroup) {
        onGroup->SetActive(isOpen);
        if (part) part->Play();
    }
    if (offGroup) offGroup->SetActive(!isOpen);
}

void TransformToggler_VKT::Describe(Fields<TransformToggler_VKT>& fields) {
    fields.Inherit<Toggler_VKT>();
    fields.Add("main", &TransformToggler_VKT::main).Required();
    fields.Add("timeOpen", &TransformToggler_VKT::timeOpen).AtLeast(0);
    fields.Add("setSpeedBase", &TransformToggler_VKT::setSpeedBase);
    fields.Add("ease", &TransformToggler_VKT::ease);
    fields.Add("closeConfig", &TransformToggler_VKT::closeConfig);
    fields.Add("openConfig", &TransformToggler_VKT::openConfig);
    fields.Add("openSound", &TransformToggler_VKT::openSound);
    fields.Add("closeSound", &TransformToggler_VKT::closeSound);
}

void TransformToggler_VKT::SetState(bool isOpen) {
    // A tween still running would overwrite the placement in the next frame, so it is killed
    // before the new one is applied.
    Tweens::Kill(toggleID());
    SetConfig(isOpen ? openConfig : closeConfig);
}

void TransformToggler_VKT::MoveTo(const TransformConfigs& config, AudioClip* sound, Callback finish) {
    // All three tweens carry this ID, so one Kill stops move, turn and scale together. The
    // instance ID in it keeps other togglers' tweens out of reach.
    const std::string id = toggleID();
    Tweens::Kill(id);
    Feedback::Play(sound);
    const Tween move = Tweens::LocalMove(this, *main, config.Position, timeOpen);
    // Only the move reports completion, and only the move can be speed-based. With timeOpen 2 and
    // a distance of 6 it then takes 3 seconds, while turn and scale take 2, and finish runs after
    // 3.
    move.SetSpeedBased(setSpeedBase).SetEase(ease).SetId(id).OnComplete(std::move(finish));
    Tweens::LocalRotate(this, *main, config.Angle, timeOpen).SetEase(ease).SetId(id);
    Tweens::Scale(this, *main, config.Scale, timeOpen).SetEase(ease).SetId(id);
}

void TogglerGroup_VKT::Describe(Fields<TogglerGroup_VKT>& fields) {
    fields.Add("toggles", &TogglerGroup_VKT::toggles);
    fields.Operation("SetState", &TogglerGroup_VKT::SetState);
    fields.Operation("Open", &TogglerGroup_VKT::OpenOnEvent);
}

void TogglerGroup_VKT::SetState(bool state) {
    for (const auto& toggler : toggles) toggler->SetState(state);
}
