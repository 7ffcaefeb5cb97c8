/*
 * Adds the settings, restart, ending and role classes to the registry it is given, with one Add
 * call for each screen header.
 */
#include "screens/settings/classes.h"

#include "engine/content/class_registry.h"
#include "screens/settings/restart_guis.h"
#include "screens/settings/select_role_gui.h"
#include "screens/settings/setting_gui.h"

void RegisterSettingsClasses(ClassRegistry& registry) {
    registry.Add<SettingGUI_VKT, SettingGroup_VKT, CameraSettingGUI_VKT>();
    registry.Add<RestartGameGUI_VKT, CompleteGameGUI_VKT, LoseGUI_VKT>();
    registry.Add<SelectRoleGUI_VKT, SelectRoleButton_VKT>();
}
