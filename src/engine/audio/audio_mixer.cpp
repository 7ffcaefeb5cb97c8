/*
 * Keeps volumes in decibels on a tree of groups and turns them into a linear gain on request. A
 * group handed out holds only its mixer and name, so each call to `Gain` looks up the volumes of
 * that moment.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <set>

#include "engine/content/fields.h"

float AudioMixerGroup::Gain() const {
    if (!mixer) return 1;
    float decibels = 0;
    std::string_view next = name;
    // Parents come before their children, so one backward pass meets the whole chain. A group at
    // -6 dB under one at -14 dB adds up to -20 dB, a gain of 0.1. A name that is not found gives
    // 1.
    for (auto group = mixer->groups.rbegin(); group != mixer->groups.rend(); ++group) {
        if (group->name != next) continue;
        decibels += group->decibels;
        next = group->parent;
    }
    return std::pow(10.0f, decibels / 20);
}

void AudioMixer::Group::Describe(Fields<Group>& fields) {
    fields.Add("name", &Group::name).NotEmpty();
    fields.Add("parent", &Group::parent);
    fields.Add("volumeParameter", &Group::volumeParameter).NotEmpty();
}

void AudioMixer::Describe(Fields<AudioMixer>& fields) {
    fields.Add("groups", &AudioMixer::groups).NotEmpty();
    fields.Check("groups", "each needs a name of its own, and a place after its parent", [](const AudioMixer& self) {
        // The empty name stands for the root. As it is known from the start, no group can take it,
        // and a repeated name fails at the insertion.
        std::set<std::string_view> known{""};
        return std::ranges::all_of(self.groups, [&known](const Group& group) {
            return known.contains(group.parent) && known.insert(group.name).second;
        });
    });
}

std::optional<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    const auto group = std::ranges::find(groups, name, &Group::name);
    if (group == groups.end()) return std::nullopt;
    return AudioMixerGroup{this, group->name};
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto group = std::ranges::find(groups, parameter, &Group::volumeParameter);
    if (group != groups.end()) group->decibels = decibels;
    return group != groups.end();
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto group = std::ranges::find(groups, parameter, &Group::volumeParameter);
    return group == groups.end() ? std::nullopt : std::optional{group->decibels};
}
