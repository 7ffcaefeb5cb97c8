/*
 * Runs a group of graphic animations as one and reports when the last is done. `OnCreate` gathers
 * them once, and `PlayAnim` either jumps to the state or starts them with a shared callback. While
 * they play, the canvas group is interactable only if `animatingInteractable` is on.
 */
#include "framework/animation/gui_anim.h"

#include "engine/content/fields.h"

namespace LumoExtension::Animation {

void GUIAnim::Describe(Fields<GUIAnim>& fields) {
    fields.Add("animatingInteractable", &GUIAnim::animatingInteractable);
    fields.Add("skipOpenAnim", &GUIAnim::skipOpenAnim);
    fields.Add("skipCloseAnim", &GUIAnim::skipCloseAnim);
    fields.Needs<CanvasGroup>();
}

void GUIAnim::OnCreate() {
    for (BaseGraphicAnim* anim : Object().GetAllInChildren<BaseGraphicAnim>()) {
        if (anim->ControlByGUIAnim) anims.push_back(anim);
    }
    group = Object().Get<CanvasGroup>();
}

bool GUIAnim::NeedPlayAnim(GraphicState state) const {
    return !anims.empty() && !(state == GraphicState::Visible ? skipOpenAnim : skipCloseAnim);
}

void GUIAnim::PlayAnim(GraphicState state, Callback finish) {
    std::erase(anims, nullptr);
    if (!NeedPlayAnim(state)) {
        // A jump also ends what is still playing, or the overtaken call would have the last word.
        if (std::exchange(isPlaying, false)) group->SetInteractable(true);
        for (BaseGraphicAnim* anim : anims) {
            anim->KillAnimation();
            anim->SetState(state);
        }
        Invoke(finish);
        return;
    }

    // The copies of `step` share one counter: with three animations it goes 3, 2, 1, 0 and the
    // third report finishes.
    const Callback step = WhileAlive(this, [this, finish, left = std::make_shared<size_t>(anims.size())] {
        if (--*left > 0) return;
        isPlaying = false;
        group->SetInteractable(true);
        Invoke(finish);
    });
    // Set before the loop, as a `GraphicScale` that does not wait reports from within
    // `PlayAnimation`.
    isPlaying = true;
    group->SetInteractable(animatingInteractable);
    for (BaseGraphicAnim* anim : anims) {
        anim->KillAnimation();
        anim->PlayAnimation(state, step);
    }
}

}  // namespace LumoExtension::Animation
