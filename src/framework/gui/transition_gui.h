#pragma once

#include "engine/tween/tween.h"
#include "framework/core/singleton.h"

class Image;

namespace LumoExtension::GUI {

/// The one-shot callbacks of a transition. One that an interrupted transition never reached waits for the next.
class TransitionSettings {
public:
    /// When the curtain is opaque.
    TransitionSettings& OnOpenComplete(Callback callback) { return Set(onOpenComplete, std::move(callback)); }
    /// When it starts to clear.
    TransitionSettings& OnClose(Callback callback) { return Set(onClose, std::move(callback)); }
    TransitionSettings& OnFinish(Callback callback) { return Set(onFinished, std::move(callback)); }

    void CallbackOpenComplete() { RunOnce(onOpenComplete); }
    void CallbackClose() { RunOnce(onClose); }
    void CallbackFinish() { RunOnce(onFinished); }

private:
    TransitionSettings& Set(Callback& slot, Callback callback);
    static void RunOnce(Callback& slot);

    Callback onOpenComplete, onClose, onFinished;
};

/// A curtain over the whole screen that fades in, stays, and fades out. It swallows touches until it starts to clear.
class TransitionGUI : public Singleton<TransitionGUI> {
public:
    static void Describe(Fields<TransitionGUI>& fields);

    /// Starts afresh if one is showing.
    TransitionSettings& ShowTransition();
    bool IsShowing() const { return isShowing; }

private:
    void OnStart() override;
    Routine IETransition();
    Tween FadeCurtain(float alpha, float seconds);

    float timeOpen = 0, timeWait = 0, timeClose = 0;  ///< Real seconds.
    Ref<Image> curtain;
    TransitionSettings settings;
    bool isShowing = false;
};

}  // namespace LumoExtension::GUI
