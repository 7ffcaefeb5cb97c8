/*
 * Counts the openings of the checkpoint popup, asks for a rating once there are enough, and moves
 * the next locked skin a step closer. Open picks the skin and keeps it in nextSkin, AdvanceSkin
 * adds the step and animates it, and GetSkin gives that same skin outright after an advert.
 */
#include "screens/popups/check_point_gui.h"

#include <cmath>

#include "data/data_manager.h"
#include "data/records/pref_keys.h"
#include "data/records/shop_data.h"
#include "engine/content/fields.h"
#include "engine/platform/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/game_extensions.h"
#include "framework/core/number_extension.h"
#include "screens/popups/advert_gates.h"
#include "services/remoteconfig/remote_datas.h"

namespace {

constexpr float ProgressSeconds = 0.5f;

/// Halves go to the even neighbour.
std::string Percentage(float fraction) { return fmt::format("{0}%", std::lrint(fraction * 100)); }

}  // namespace

void CheckPointGUI_VKT::Describe(Fields<CheckPointGUI_VKT>& fields) {
    fields.Inherit<BasePauseGUI>();
    fields.Add("nextButton", &CheckPointGUI_VKT::nextButton).Required();
    fields.Add("skinGroup", &CheckPointGUI_VKT::skinGroup).Required();
    fields.Add("skinUnlockedGroup", &CheckPointGUI_VKT::skinUnlockedGroup).Required();
    fields.Add("noSkinGroup", &CheckPointGUI_VKT::noSkinGroup).Required();
    fields.Add("skinImages", &CheckPointGUI_VKT::skinImages);
    fields.Add("skinProgressImage", &CheckPointGUI_VKT::skinProgressImage).Required();
    fields.Add("skinProgressText", &CheckPointGUI_VKT::skinProgressText).Required();
    fields.Operation("GetSkin", &CheckPointGUI_VKT::GetSkin);
}

int CheckPointGUI_VKT::OpenCount() const { return Prefs::GetInt(PrefKeys_VKT::CLEAR_STAGE_OPEN_COUNT); }

void CheckPointGUI_VKT::SetOpenCount(int value) { Prefs::SetInt(PrefKeys_VKT::CLEAR_STAGE_OPEN_COUNT, value); }

void CheckPointGUI_VKT::SetUp() {
    BasePauseGUI::SetUp();
    nextButton->OnClick.Subscribe(this, &CheckPointGUI_VKT::Next);
}

void CheckPointGUI_VKT::Open() {
    BasePauseGUI::Open();
    // This opening is counted before the comparison, so with LevelShowRate at 3 the third opening
    // is the first that can ask. The saturating sum stays at the largest value instead of wrapping
    // to a negative one.
    SetOpenCount(NumberExtension::SaturatingAdd(OpenCount(), 1));
    if (OpenCount() >= AppRemoteDatas_VKT::Ins()->LevelShowRate && ApiRemoteData::Ins()->UseRate) {
        LumoExtension::GameExtensions::RateApp();
    }

    // The cast gives null both when nothing is locked and when the locked item is of another type.
    // Either way the group without a skin is shown.
    SkinData_VKT* skin = dynamic_cast<SkinData_VKT*>(DataManagerC_VKT::Ins()->ShopSkins->LockedSkin());
    nextSkin = skin;
    skinGroup->SetActive(skin != nullptr);
    noSkinGroup->SetActive(!skin);
    // The step comes before the CanUnlock check below, so a skin completed by this very opening
    // already shows as unlocked.
    if (skin) AdvanceSkin(*skin);
    skinUnlockedGroup->SetActive(skin && skin->CanUnlock());
}

void CheckPointGUI_VKT::AdvanceSkin(SkinData_VKT& skin) {
    // The share is read on both sides of the step, which gives the animation its two ends: from
    // 0.25 to 0.5 the text runs from 25% to 50%.
    const float from = skin.UnlockPercent();
    skin.SetUnlockProgress(NumberExtension::SaturatingAdd(skin.UnlockProgress(), 1));
    const float to = skin.UnlockPercent();
    // The unlock does not wait for the animation, so closing the popup early cannot lose it.
    if (skin.CanUnlock()) skin.Unlock();

    for (const Ref<Image>& image : skinImages) image->SetSprite(skin.Avatar);
    skinProgressImage->SetFillAmount(from);
    // Unscaled time keeps the bar moving while the game's own time stands still.
    Tweens::Fill(this, *skinProgressImage, to, ProgressSeconds).SetEase(Ease::Linear).SetUnscaled();
    const auto start = [from] { return from; };
    const auto write = [this](float fraction) { skinProgressText->SetText(Percentage(fraction)); };
    // The first value is written at once, so the text of an earlier opening does not show until
    // the tween starts.
    write(from);
    Tweens::To(this, *skinProgressText, start, write, to, ProgressSeconds).SetUnscaled();
}

void CheckPointGUI_VKT::Next() {
    AdvertGates::Inter(this, "checkpoint_popup", [this] { Close(); });
}

void CheckPointGUI_VKT::GetSkin() {
    if (!nextSkin) return;
    // The callback keeps its own reference, so the skin granted is the one named in the placement
    // even if nextSkin has changed since.
    AdvertGates::Reward(this, "get_skin_" + nextSkin->ID, [this, skin = nextSkin] {
        skin->Own("");
        Close();
    });
}
