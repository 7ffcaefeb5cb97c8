/*
 * The sliders write to the data manager as they move and read from it again each time they are
 * enabled. The restart button swaps the settings popup for the confirmation popup.
 */
#include "screens/settings/setting_gui.h"

#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/ui/slider.h"
#include "framework/gui/gui_controller.h"
#include "screens/settings/restart_guis.h"

void SettingGUI_VKT::Describe(Fields<SettingGUI_VKT>& fields) {
    fields.Inherit<BasePauseGUI>();
    fields.Add("restartGameButton", &SettingGUI_VKT::restartGameButton).Required();
}

void SettingGUI_VKT::SetUp() {
    BasePauseGUI::SetUp();
    restartGameButton->OnClick.Subscribe(this, &SettingGUI_VKT::OnClickRestart);
}

void SettingGUI_VKT::OnClickRestart() {
    // This popup closes before the confirmation opens, so the one replaces the other.
    Close();
    LumoExtension::GUI::GUIController::Ins()->Open<RestartGameGUI_VKT>();
}

void SettingGroup_VKT::Describe(Fields<SettingGroup_VKT>& fields) {
    fields.Add("fovSetting", &SettingGroup_VKT::fovSetting).Required();
    fields.Add("sensitiveSetting", &SettingGroup_VKT::sensitiveSetting).Required();
}

void SettingGroup_VKT::OnCreate() {
    fovSetting->OnValueChanged.Subscribe(this, [](float value) { DataManagerC_VKT::Ins()->SetFOVSeting(value); });
    sensitiveSetting->OnValueChanged.Subscribe(this,
                                               [](float value) { DataManagerC_VKT::Ins()->SetSensitiveSeting(value); });
}

void SettingGroup_VKT::OnEnable() {
    // The values are set without notifying, since raising OnValueChanged here would send them
    // straight back to the data manager through the subscriptions made in OnCreate.
    fovSetting->SetValueWithoutNotify(DataManagerC_VKT::Ins()->FOVSeting());
    sensitiveSetting->SetValueWithoutNotify(DataManagerC_VKT::Ins()->SensitiveSeting());
}
