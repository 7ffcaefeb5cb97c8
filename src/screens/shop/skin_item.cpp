/*
 * A cell draws itself from the shop entry it holds. ResetView sets everything, while ShowUse
 * redoes just the parts that depend on which skin is in use. Clicks either change the entry, ask
 * the list for selection through OnSelected, or both; the list answers by calling SetSelected.
 */
#include "screens/shop/skin_item.h"

#include "data/records/shop_data.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hud/coin_widgets.h"

void SkinItem_VKT::Describe(Fields<SkinItem_VKT>& fields) {
    fields.Add("avatarImage", &SkinItem_VKT::avatarImage).Required();
    fields.Add("bgImage", &SkinItem_VKT::bgImage).Required();
    fields.Add("lockBGSprite", &SkinItem_VKT::lockBGSprite).Required();
    fields.Add("iconLock", &SkinItem_VKT::iconLock).Required();
    fields.Add("unlockBGSprite", &SkinItem_VKT::unlockBGSprite).Required();
    fields.Add("ownBGSprite", &SkinItem_VKT::ownBGSprite).Required();
    fields.Add("usingBGSprite", &SkinItem_VKT::usingBGSprite).Required();
    fields.Add("nameText", &SkinItem_VKT::nameText).Required();
    fields.Add("lockedGroup", &SkinItem_VKT::lockedGroup).Required();
    fields.Add("unlockedGroup", &SkinItem_VKT::unlockedGroup).Required();
    fields.Add("usingGroup", &SkinItem_VKT::usingGroup).Required();
    fields.Add("mainButton", &SkinItem_VKT::mainButton).Required();
    fields.Add("useButton", &SkinItem_VKT::useButton).Required();
    fields.Add("rewardButton", &SkinItem_VKT::rewardButton).Required();
    fields.Add("selectedGroup", &SkinItem_VKT::selectedGroup).Required();
}

void SkinItem_VKT::OnStart() {
    // The event is shared by all lists, so a cell reacts only when the ID is that of its own list.
    // Every cell of that list refreshes, which lets the skin used before lose its badge as the new
    // one gains it.
    ListShopData_VKT::OnChangeUsing.Subscribe(this, [this](const std::string& listID, ShopData_VKT&) {
        if (HoldingData()->Manager->HasSameID(listID)) ShowUse();
    });
    useButton->OnClick.Subscribe(this, &SkinItem_VKT::Use);
    mainButton->OnClick.Subscribe(this, &SkinItem_VKT::Select);
    rewardButton->OnGetSucess.Subscribe(this, &SkinItem_VKT::Own);
}

void SkinItem_VKT::ResetView() {
    const ShopData_VKT& skin = *HoldingData();
    rewardButton->SetPrice(skin.Price);
    rewardButton->Object().SetActive(!skin.IsOwned());
    rewardButton->SetID(skin.ID);
    unlockedGroup->SetActive(skin.IsUnlocked());
    lockedGroup->SetActive(!skin.IsUnlocked());
    iconLock->SetActive(!skin.IsUnlocked());
    avatarImage->SetSprite(skin.Avatar);
    nameText->SetText(skin.Name);
    ShowUse();
}

// At most one of the two shows: an owned skin has the use button until it is in use, then the
// badge. A skin not owned has neither.
void SkinItem_VKT::ShowUse() {
    const ShopData_VKT& skin = *HoldingData();
    useButton->Object().SetActive(skin.IsOwned() && !skin.IsUsing());
    usingGroup->SetActive(skin.IsOwned() && skin.IsUsing());
    bgImage->SetSprite(Background());
}

// The order decides: being in use wins over being locked, and locked wins over owned. An unlocked
// skin that is not owned falls through to unlockBGSprite.
Sprite* SkinItem_VKT::Background() const {
    const ShopData_VKT& skin = *HoldingData();
    if (skin.IsUsing()) return usingBGSprite;
    if (!skin.IsUnlocked()) return lockBGSprite;
    return skin.IsOwned() ? ownBGSprite : unlockBGSprite;
}

void SkinItem_VKT::SetSelected(bool selected) {
    isSelecting = selected;
    selectedGroup->SetActive(selected);
}

void SkinItem_VKT::Select() {
    // Clicking the selected cell again raises nothing, so the preview is not set up anew.
    if (!isSelecting) OnSelected.Raise(*this);
}

void SkinItem_VKT::Use() {
    HoldingData()->Use();
    Select();
}

void SkinItem_VKT::Own() {
    HoldingData()->Own("");
    // Owning also hides the reward button, which ShowUse leaves alone, so the whole view is reset.
    ResetView();
    Select();
}
