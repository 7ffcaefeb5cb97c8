/*
 * Runs three popups: an offer of a given skin, the announcement of a new level, and a recover
 * offer. The skin offer puts an interstitial only behind its next button. The other two put it
 * inside Close itself, so that whoever closes them passes the gate, and the base class does the
 * real closing in the callback.
 */
#include "screens/popups/grant_guis.h"

#include "data/data_manager.h"
#include "data/records/level_object_data.h"
#include "data/records/shop_data.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/popups/advert_gates.h"
#include "world/flow/level_manager.h"

void UnlockSkinGUI_VKT::Describe(Fields<UnlockSkinGUI_VKT>& fields) {
    fields.Inherit<BasePauseGUI>();
    fields.Add("avatarImage", &UnlockSkinGUI_VKT::avatarImage).Required();
    fields.Add("nextButton", &UnlockSkinGUI_VKT::nextButton).Required();
    fields.Add("getSkinButton", &UnlockSkinGUI_VKT::getSkinButton).Required();
}

void UnlockSkinGUI_VKT::OnStart() {
    nextButton->OnClick.Subscribe(this, &UnlockSkinGUI_VKT::Next);
    getSkinButton->OnClick.Subscribe(this, &UnlockSkinGUI_VKT::GetSkin);
}

// Has to be called before the player can take the offer, because GetSkin does nothing while there
// is no skin.
void UnlockSkinGUI_VKT::SetSkin(SkinData_VKT& skin) {
    nextSkin = &skin;
    avatarImage->SetSprite(skin.Avatar);
}

void UnlockSkinGUI_VKT::Next() {
    AdvertGates::Inter(this, "close_get_skin", [this] { Close(); });
}

void UnlockSkinGUI_VKT::GetSkin() {
    if (!nextSkin) return;
    AdvertGates::Reward(this, "get_skin_" + nextSkin->ID, [this] {
        nextSkin->Own("");
        Close();
    });
}

void LevelUpGUI_VKT::Describe(Fields<LevelUpGUI_VKT>& fields) {
    fields.Inherit<BasePauseGUI>();
    fields.Add("levelText", &LevelUpGUI_VKT::levelText).Required();
    fields.Add("unlockGroup", &LevelUpGUI_VKT::unlockGroup).Required();
    fields.Add("lockDatas", &LevelUpGUI_VKT::lockDatas);
    fields.Add("unlockImages", &LevelUpGUI_VKT::unlockImages);
}

void LevelUpGUI_VKT::Open() {
    BasePauseGUI::Open();
    CheckUnlockSkin();
}

void LevelUpGUI_VKT::CheckUnlockSkin() {
    const int level = LevelManager_VKT::Ins()->Level();
    levelText->SetText(std::to_string(level));

    // Gathers the pictures to show, the skin first and then the lockers. The images below are
    // filled in that order.
    std::vector<Sprite*> sprites;
    nextSkin = dynamic_cast<SkinData_VKT*>(DataManagerC_VKT::Ins()->ShopSkins->LockedSkin());
    if (nextSkin) {
        // The skin is unlocked as the popup opens and does not depend on how it is closed.
        nextSkin->Unlock();
        sprites.push_back(nextSkin->Avatar);
    }
    for (const Ref<LevelLockerData_VKT>& locker : lockDatas) {
        // Equality announces a locker once: one set to level 4 appears at level 4 and not again at
        // level 5.
        if (locker->LevelToUnlock == level) sprites.push_back(locker->Avatar);
    }

    // With two pictures and three images, the first two images are filled and the third is hidden.
    // Pictures beyond the number of images are not shown.
    for (size_t i = 0; i < unlockImages.size(); ++i) {
        if (i < sprites.size()) unlockImages[i]->SetSprite(sprites[i]);
        unlockImages[i]->Object().SetActive(i < sprites.size());
    }
    unlockGroup->SetActive(!sprites.empty());
}

void LevelUpGUI_VKT::Close() {
    // The callback must name the base class. A plain Close would land in this override again and
    // ask for another interstitial. OnCloseGUI is raised after the gate but before the base closes
    // the popup.
    AdvertGates::Inter(this, "close_level_up", [this] {
        OnCloseGUI.Raise();
        BasePauseGUI::Close();
    });
}

void RecoverGUI_VKT::Describe(Fields<RecoverGUI_VKT>& fields) {
    fields.Inherit<BasePauseGUI>();
    fields.Add("getButton", &RecoverGUI_VKT::getButton).Required();
}

void RecoverGUI_VKT::OnStart() { getButton->OnClick.Subscribe(this, &RecoverGUI_VKT::Get); }

void RecoverGUI_VKT::Get() {
    AdvertGates::Reward(this, "recover", [this] { Close(); });
}

void RecoverGUI_VKT::Close() {
    // The base is named here for the same reason as in LevelUpGUI_VKT, to keep Close from calling
    // itself.
    AdvertGates::Inter(this, "close_recover", [this] { BasePauseGUI::Close(); });
}
