/*
 * Fills the home screen with one item per world and starts the world that is tapped. Each Open
 * hands the loaded worlds to the list, and every item then works out its look from its chapter's
 * progress. A click goes back through the item to the gameplay manager, while the two other
 * buttons open the settings and skin screens.
 */
#include "screens/chapters/home_gui.h"

#include "data/data_manager.h"
#include "data/records/chapter_data.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/gui/gui_controller.h"
#include "screens/settings/setting_gui.h"
#include "screens/shop/skin_gui.h"
#include "world/flow/gameplay_manager.h"

using LumoExtension::GUI::GUIController;

void ChapterItem_VKT::Describe(Fields<ChapterItem_VKT>& fields) {
    fields.Add("avatarImage", &ChapterItem_VKT::avatarImage).Required();
    fields.Add("nameText", &ChapterItem_VKT::nameText).Required();
    fields.Add("button", &ChapterItem_VKT::button).Required();
    fields.Add("lockGroup", &ChapterItem_VKT::lockGroup).Required();
    fields.Add("unlockGroup", &ChapterItem_VKT::unlockGroup).Required();
    fields.Add("newGameGroup", &ChapterItem_VKT::newGameGroup).Required();
    fields.Add("completeGroup", &ChapterItem_VKT::completeGroup).Required();
    fields.Add("playingText", &ChapterItem_VKT::playingText).Required();
}

void ChapterItem_VKT::OnStart() { button->OnClick.Subscribe(this, &ChapterItem_VKT::Play); }

void ChapterItem_VKT::SetData(const Ref<ChapterData_VKT>& chapter, int index) {
    ItemView::SetData(chapter, index);
    // The index counts from zero, and both 0 and 1 still count as a new game. Index 2 is the first
    // to show as under way, with the text "Continue: Level 3". A finished chapter shows neither.
    const int room = chapter->GetLastUnlockedRoomIndex();
    const bool finished = chapter->IsFinished();
    playingText->SetText(fmt::format("Continue: Level {0}", room + 1));
    playingText->Object().SetActive(!finished && room > 1);
    newGameGroup->SetActive(!finished && room < 2);
    completeGroup->SetActive(finished);
    avatarImage->SetSprite(chapter->Avatar);
    nameText->SetText(chapter->Name);
    lockGroup->SetActive(!chapter->IsUnlocked());
    unlockGroup->SetActive(chapter->IsUnlocked());
}

void ChapterItem_VKT::Play() {
    // The button is not disabled on a locked chapter, so the lock has to be checked at the click.
    if (HoldingData()->IsUnlocked()) GameplayManager_VKT::Ins()->PlayWorld(*HoldingData());
}

void HomeGUI_VKT::Describe(Fields<HomeGUI_VKT>& fields) {
    fields.Inherit<BaseGUI>();
    fields.Add("pauseButton", &HomeGUI_VKT::pauseButton).Required();
    fields.Add("shopButton", &HomeGUI_VKT::shopButton).Required();
    fields.Add("items", &HomeGUI_VKT::items).Required();
}

void HomeGUI_VKT::OnStart() {
    pauseButton->OnClick.Subscribe(this, [] { GUIController::Ins()->Open<SettingGUI_VKT>(); });
    shopButton->OnClick.Subscribe(this, [] { GUIController::Ins()->Open<SkinGUI_VKT>(); });
}

void HomeGUI_VKT::Open() {
    BaseGUI::Open();
    // Displayed on every opening, so progress made since the last one shows up.
    items->Display(DataManagerC_VKT::Ins()->Worlds->Datas);
}
