/*
 * Each button on this screen shows one skin's avatar. A click makes that skin owned and closes the
 * screen through the controller.
 */
#include "screens/settings/select_role_gui.h"

#include "data/data_manager.h"
#include "data/records/shop_data.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/gui/gui_controller.h"

// The flag is set here rather than in the button's handler, so any close that goes through this
// override records it.
void SelectRoleGUI_VKT::Close() {
    BaseGUI::Close();
    DataManagerC_VKT::Ins()->SetIsSelectedView(true);
}

void SelectRoleButton_VKT::Describe(Fields<SelectRoleButton_VKT>& fields) {
    fields.Add("skin", &SelectRoleButton_VKT::skin).Required();
    fields.Add("avatarImage", &SelectRoleButton_VKT::avatarImage).Required();
    fields.Add("button", &SelectRoleButton_VKT::button).Required();
}

void SelectRoleButton_VKT::OnStart() {
    button->OnClick.Subscribe(this, &SelectRoleButton_VKT::Choose);
    avatarImage->SetSprite(skin->Avatar);
}

void SelectRoleButton_VKT::Choose() {
    skin->Own("");
    LumoExtension::GUI::GUIController::Ins()->Close<SelectRoleGUI_VKT>();
}
