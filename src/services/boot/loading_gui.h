#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "framework/gui/base_gui.h"

class Image;

namespace API {

/// The boot screen. Its bar would last through the longest wait for an app-open advert, and hurries to its end once
/// that wait is over.
class LoadingGUI : public LumoExtension::GUI::BaseGUI {
public:
    static void Describe(Fields<LoadingGUI>& fields);

    void Open() override;
    /// The screen stays, with a full bar, until this holds.
    LoadingGUI& SetWait(std::function<bool()> condition);

    /// Whether the bar may hurry.
    bool CheckEnd() const;
    /// Fills the bar evenly over `time` real seconds, in place of the fill that is running.
    void Load(float time, float amount, Callback finish);
    void WaitEndLoad();

private:
    Routine IEFinishEarly();
    Routine IEEndLoad();

    Ref<Image> loadImage;
    float endLoadTime = 1;  ///< Real seconds of the hurry.
    bool waitRemoteConfig = false;

    Tween loadTween;
    std::function<bool()> Wait;
    bool needWait = false;
    bool loadEnded = false;
};

}  // namespace API
