#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace LumoExtension::Audio {

/// The enumerators' names are part of the saved keys.
enum class AudioMixerGroupType { Master, BgMusic, SFX };

namespace AudioGroupName {
inline constexpr char Master[] = "Master", BgMusic[] = "BgMusic", SFX[] = "Sfx";
}

namespace AudioVolumnParamName {
inline constexpr char Master[] = "MasterVolume", BgMusic[] = "BgMusicVolume", SFX[] = "SfxVolume";
}

namespace AudioUltilities {

std::string_view GetMixerGroupName(AudioMixerGroupType type);
std::string_view GetVolumnParamName(AudioMixerGroupType type);
/// The decibels of a linear volume; silence is -120.
float GetDbValue(float value);

}  // namespace AudioUltilities

/// The player's saved switch and volume for each mixer group.
namespace LumoAudioSettings {

bool IsOn(AudioMixerGroupType type);
void SetOn(AudioMixerGroupType type, bool value);
void Toggle(AudioMixerGroupType type);

/// From 0 to 1; 0 while the group is off.
float GetVolumn(AudioMixerGroupType type);
void SetVolumn(AudioMixerGroupType type, float value);

/// The volume until the player sets one. It is not saved.
float GetDefault(AudioMixerGroupType type);
void SetDefault(AudioMixerGroupType type, float value);
void InitDefault();

inline Event<AudioMixerGroupType> OnChangeAudioState, OnChangeAudioVolumn;

}  // namespace LumoAudioSettings
}  // namespace LumoExtension::Audio
