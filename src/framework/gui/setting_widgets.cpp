/*
 * Connects toggles and sliders to saved settings. SettingToggle does the shared work and asks its
 * subclasses where the state is read and written. The slider loads its volume once, at the start.
 */
#include "framework/gui/setting_widgets.h"

#include "engine/content/fields.h"
#include "engine/ui/slider.h"
#include "framework/core/player_datas.h"
#include "framework/gui/toggle_button.h"

namespace LumoExtension::GUI {

void SettingToggle::Describe(Fields<SettingToggle>& fields) { fields.Needs<ToggleButton>(); }

void SettingToggle::OnCreate() {
    // OnEnable uses this reference, so it has to be found here and not in OnStart.
    toggle = Object().Get<ToggleButton>();
    toggle->OnToggle.Subscribe(this, &SettingToggle::OnToggle);
}

void SettingToggle::OnEnable() { toggle->SetUp(StartState()); }

void AudioToggle::Describe(Fields<AudioToggle>& fields) {
    fields.Inherit<SettingToggle>();
    fields.Add("mixerType", &AudioToggle::mixerType);
}

bool VibrateToggler::StartState() const { return PlayerDatas::CanVibrate(); }

void VibrateToggler::OnToggle(bool value) { PlayerDatas::SetCanVibrate(value); }

void AudioSettingSlider::Describe(Fields<AudioSettingSlider>& fields) {
    fields.Add("mixerType", &AudioSettingSlider::mixerType);
    fields.Add("slider", &AudioSettingSlider::slider).Required();
}

void AudioSettingSlider::OnStart() {
    slider->OnValueChanged.Subscribe(this, &AudioSettingSlider::OnSliderValueChange);
    // The handler is already subscribed, so a notifying setter would write the volume just read
    // straight back to the settings.
    slider->SetValueWithoutNotify(Audio::LumoAudioSettings::GetVolumn(mixerType));
}

}  // namespace LumoExtension::GUI
