/*
 * Keeps each mixer group's on/off switch and volume in the saved preferences, with in-memory
 * defaults for volumes never saved. Setters save first and then raise an event with the group's
 * type, so listeners that read the setting back get the new value. Helpers turn a group's type
 * into mixer names and a linear volume into decibels.
 */
#include "framework/audio/audio_settings.h"

#include <cmath>

#include "engine/core/engine_local.h"
#include "engine/core/names.h"
#include "framework/core/prefs_store.h"

namespace LumoExtension::Audio {

namespace AudioUltilities {

std::string_view GetMixerGroupName(AudioMixerGroupType type) {
    if (type == AudioMixerGroupType::Master) return AudioGroupName::Master;
    if (type == AudioMixerGroupType::BgMusic) return AudioGroupName::BgMusic;
    return AudioGroupName::SFX;
}

std::string_view GetVolumnParamName(AudioMixerGroupType type) {
    if (type == AudioMixerGroupType::Master) return AudioVolumnParamName::Master;
    if (type == AudioMixerGroupType::BgMusic) return AudioVolumnParamName::BgMusic;
    return AudioVolumnParamName::SFX;
}

// The small addend keeps the logarithm finite at silence: 0 gives -120 dB, 0.5 about -6 and 1
// about 0. Negative values count as 0.
float GetDbValue(float value) { return 20 * std::log10(std::max(value, 0.0f) + 0.000001f); }

}  // namespace AudioUltilities

namespace LumoAudioSettings {
namespace {

EngineLocal<std::vector<float>> defaultVolums;

// The enumerator's name is part of the saved key, so renaming one loses the player's setting for
// it.
std::string Key(std::string prefix, AudioMixerGroupType type) { return prefix.append(EnumName(type)); }

float& DefaultOf(AudioMixerGroupType type) {
    // Sizes the list before the access, so the order of calls from outside does not matter.
    InitDefault();
    return defaultVolums->at(static_cast<size_t>(type));
}

}  // namespace

bool IsOn(AudioMixerGroupType type) {
    return PrefsStoreExtension::GetBool(Key(PrefsStoreKeys::IS_AUDIO_ON, type), true);
}

void SetOn(AudioMixerGroupType type, bool value) {
    PrefsStoreExtension::SetBool(Key(PrefsStoreKeys::IS_AUDIO_ON, type), value);
    OnChangeAudioState.Raise(type);
}

void Toggle(AudioMixerGroupType type) { SetOn(type, !IsOn(type)); }

float GetVolumn(AudioMixerGroupType type) {
    // Switching a group off reads as 0 but keeps its saved volume, which returns when it is
    // switched on again.
    return IsOn(type) ? Prefs::GetFloat(Key(PrefsStoreKeys::AUDIO_VOLUMN, type), GetDefault(type)) : 0;
}

void SetVolumn(AudioMixerGroupType type, float value) {
    Prefs::SetFloat(Key(PrefsStoreKeys::AUDIO_VOLUMN, type), value);
    OnChangeAudioVolumn.Raise(type);
}

float GetDefault(AudioMixerGroupType type) { return DefaultOf(type); }
void SetDefault(AudioMixerGroupType type, float value) { DefaultOf(type) = value; }
// Fills only new slots with 1, so repeated calls leave defaults already set as they are.
void InitDefault() { defaultVolums->resize(EnumNames<AudioMixerGroupType>.size(), 1); }

}  // namespace LumoAudioSettings
}  // namespace LumoExtension::Audio
