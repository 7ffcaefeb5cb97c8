/*
 * Runs the boot screen as a timed fill that can be cut short. Open starts the long fill and,
 * beside it, a routine that waits for CheckEnd and then puts a short fill in its place. Whichever
 * fill completes leads through WaitEndLoad to the banner and the close.
 */
#include "services/boot/loading_gui.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "services/ads/ad_manager.h"
#include "services/remoteconfig/remote_config_manager.h"

namespace API {

using Ads::AdManager;

void LoadingGUI::Describe(Fields<LoadingGUI>& fields) {
    fields.Inherit<BaseGUI>();
    fields.Add("loadImage", &LoadingGUI::loadImage).Required();
    fields.Add("endLoadTime", &LoadingGUI::endLoadTime).AtLeast(0);
    fields.Add("waitRemoteConfig", &LoadingGUI::waitRemoteConfig);
}

void LoadingGUI::Open() {
    BaseGUI::Open();
    loadImage->SetFillAmount(0);
    // A limit of 5 gives a fill of 6 seconds, so the bar outlasts the advert's own wait by one.
    const float time = AdManager::Ins()->RemoteSettings.MaxTimeLoadAOAInStart + 1;
    Log::Info("Load in {0}s.", time);
    Load(time, 1, [this] { WaitEndLoad(); });
    StartRoutine(IEFinishEarly());
}

// Call it before the bar is full, as IEEndLoad looks at `needWait` once. The condition must be
// callable.
LoadingGUI& LoadingGUI::SetWait(std::function<bool()> condition) {
    needWait = true;
    Wait = std::move(condition);
    return *this;
}

bool LoadingGUI::CheckEnd() const {
    // The remote manager is not asked at all unless `waitRemoteConfig` is set.
    return AdManager::Ins()->IsAOAShowed &&
           (!waitRemoteConfig || RemoteConfig::RemoteConfigManager::Ins()->IsFetchedDatas());
}

void LoadingGUI::Load(float time, float amount, Callback finish) {
    loadTween.Kill();
    loadTween = Tweens::Fill(this, *loadImage, amount, time).SetEase(Ease::Linear).SetUnscaled().OnComplete(finish);
}

void LoadingGUI::WaitEndLoad() {
    loadEnded = true;
    StartRoutine(IEEndLoad());
}

Routine LoadingGUI::IEFinishEarly() {
    // The leading "::" is needed because the member `Wait` hides the engine's name.
    co_await ::Wait::Until([this] { return CheckEnd(); });
    // Once the long fill has completed, another would call WaitEndLoad again and so show the
    // banner and close twice.
    if (!loadEnded) Load(endLoadTime, 1, [this] { WaitEndLoad(); });
}

Routine LoadingGUI::IEEndLoad() {
    if (needWait) co_await ::Wait::Until(Wait);
    AdManager::Ins()->ShowBanner();
    Close();
}

}  // namespace API
