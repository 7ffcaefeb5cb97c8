#pragma once

#include "engine/scene/component.h"
#include "framework/audio/audio_settings.h"

class Slider;

namespace LumoExtension::GUI {

class ToggleButton;

/// Binds the toggle on its object to a saved switch, which it reads each time it is shown.
class SettingToggle : public Component {
public:
    static void Describe(Fields<SettingToggle>& fields);

protected:
    virtual bool StartState() const = 0;
    virtual void OnToggle(bool value) = 0;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<ToggleButton> toggle;
};

class AudioToggle : public SettingToggle {
public:
    static void Describe(Fields<AudioToggle>& fields);

private:
    bool StartState() const override { return Audio::LumoAudioSettings::IsOn(mixerType); }
    void OnToggle(bool value) override { Audio::LumoAudioSettings::SetOn(mixerType, value); }

    Audio::AudioMixerGroupType mixerType{};
};

class VibrateToggler : public SettingToggle {
    bool StartState() const override;
    void OnToggle(bool value) override;
};

/// Binds a slider to the saved volume of a mixer group.
class AudioSettingSlider : public Component {
public:
    static void Describe(Fields<AudioSettingSlider>& fields);

    void OnSliderValueChange(float value) { Audio::LumoAudioSettings::SetVolumn(mixerType, value); }

private:
    void OnStart() override;

    Audio::AudioMixerGroupType mixerType{};
    Ref<Slider> slider;
};

}  // namespace LumoExtension::GUI
