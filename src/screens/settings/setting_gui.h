#pragma once

#include "framework/gui/base_gui.h"

class Slider;

/// The popup behind the pause button. Its toggles and sliders look after themselves.
class SettingGUI_VKT : public LumoExtension::GUI::BasePauseGUI {
public:
    static void Describe(Fields<SettingGUI_VKT>& fields);

private:
    void SetUp() override;
    void OnClickRestart();

    Ref<Button> restartGameButton;
};

/// Binds two sliders to the saved camera settings, which it reads each time it is shown.
class SettingGroup_VKT : public Component {
public:
    static void Describe(Fields<SettingGroup_VKT>& fields);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Slider> fovSetting, sensitiveSetting;
};

class CameraSettingGUI_VKT : public LumoExtension::GUI::BasePauseGUI {};
