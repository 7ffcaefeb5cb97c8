/*
 * Lists all rooms for development and takes the player to the one whose button is clicked.
 * CheatingGroup_VKT opens the map, the map gives the rooms of all worlds to its list, and the
 * chosen item closes the map before it asks the gameplay manager to go there.
 */
#include "screens/chapters/map_gui.h"

#include "data/data_manager.h"
#include "data/records/chapter_data.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/gui/gui_controller.h"
#include "services/ads/ad_manager.h"
#include "world/flow/gameplay_manager.h"

using LumoExtension::GUI::GUIController;

void CheckPointItem_VKT::Describe(Fields<CheckPointItem_VKT>& fields) {
    fields.Add("teleportButton", &CheckPointItem_VKT::teleportButton).Required();
    fields.Add("nameText", &CheckPointItem_VKT::nameText).Required();
}

void CheckPointItem_VKT::OnStart() { teleportButton->OnClick.Subscribe(this, &CheckPointItem_VKT::Teleport); }

void CheckPointItem_VKT::SetData(const Ref<RoomData_VKT>& room, int index) {
    ItemView::SetData(room, index);
    // Rooms of every world share one list, so the world's name goes in front.
    nameText->SetText(room->World->Name + ": " + room->Name);
}

void CheckPointItem_VKT::Teleport() {
    GUIController::Ins()->Close<MapGUI_VKT>();
    GameplayManager_VKT::Ins()->Go(*HoldingData());
}

void MapGUI_VKT::Describe(Fields<MapGUI_VKT>& fields) {
    fields.Inherit<BasePauseGUI>();
    fields.Add("listItem", &MapGUI_VKT::listItem).Required();
}

void MapGUI_VKT::Open() {
    BasePauseGUI::Open();
    // The key that opens it also works while the records are still loading.
    const Ref<ListChapterData_VKT>& worlds = DataManagerC_VKT::Ins()->Worlds;
    if (worlds) listItem->Display(worlds->AllRooms());
}

void CheatingGroup_VKT::Describe(Fields<CheatingGroup_VKT>& fields) {
    fields.Add("mapButton", &CheatingGroup_VKT::mapButton).Required();
}

void CheatingGroup_VKT::OnStart() {
    // Read once at the start, so a later change of the flag does not show or hide the group.
    Object().SetActive(API::Ads::AdManager::Ins()->IsCheating);
    mapButton->OnClick.Subscribe(this, &CheatingGroup_VKT::ShowMap);
}

void CheatingGroup_VKT::ShowMap() { GUIController::Ins()->Open<MapGUI_VKT>(); }
