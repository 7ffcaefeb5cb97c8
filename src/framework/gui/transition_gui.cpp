/*
 * Runs a screen transition as one coroutine: the curtain fades in, waits and fades out, with a
 * callback at each turn. ShowTransition starts it and returns the settings, so that the caller can
 * chain callbacks onto them. Each callback slot is emptied once it has run.
 */
#include "framework/gui/transition_gui.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/core/canvas_ui_extension.h"

namespace LumoExtension::GUI {

TransitionSettings& TransitionSettings::Set(Callback& slot, Callback callback) {
    slot = std::move(callback);
    return *this;
}

void TransitionSettings::RunOnce(Callback& slot) {
    Invoke(slot);
    slot = {};
}

void TransitionGUI::Describe(Fields<TransitionGUI>& fields) {
    fields.Add("timeOpen", &TransitionGUI::timeOpen).AtLeast(0);
    fields.Add("timeWait", &TransitionGUI::timeWait).AtLeast(0);
    fields.Add("timeClose", &TransitionGUI::timeClose).AtLeast(0);
    fields.Add("curtain", &TransitionGUI::curtain).Required();
}

// Follows isShowing instead of plainly hiding, so that a transition begun before this start keeps
// its curtain.
void TransitionGUI::OnStart() { curtain->Object().SetActive(isShowing); }

TransitionSettings& TransitionGUI::ShowTransition() {
    StopAllRoutines();
    StartRoutine(IETransition());
    return settings;
}

Routine TransitionGUI::IETransition() {
    curtain->SetRaycastTarget(true);
    isShowing = true;
    curtain->Object().SetActive(true);
    // A restart begins from clear again, however far the interrupted fade had come.
    CanvasUIExtension::SetAlpha(*curtain, 0);
    co_await FadeCurtain(1, timeOpen);

    settings.CallbackOpenComplete();
    co_await Wait::RealSeconds(timeWait);

    settings.CallbackClose();
    curtain->SetRaycastTarget(false);
    co_await FadeCurtain(0, timeClose);

    curtain->Object().SetActive(false);
    // Cleared before the last callback, which therefore finds IsShowing false.
    isShowing = false;
    settings.CallbackFinish();
}

Tween TransitionGUI::FadeCurtain(float alpha, float seconds) {
    // Unscaled, so the fade goes on while game time stands still.
    return Tweens::Fade(this, *curtain, alpha, seconds).SetEase(Ease::InOutSine).SetUnscaled();
}

}  // namespace LumoExtension::GUI
