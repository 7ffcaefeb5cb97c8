#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

class AudioMixer;

/// Where a source sends its sound. By default that is straight to the output.
struct AudioMixerGroup {
    /// The linear gain of this group and all above it.
    float Gain() const;

    Ref<AudioMixer> mixer;
    std::string name;
};

/// A tree of groups, each with a volume in decibels that is exposed under a parameter name. All start at 0 dB.
class AudioMixer : public Asset {
public:
    static void Describe(Fields<AudioMixer>& fields);

    std::optional<AudioMixerGroup> FindGroup(std::string_view name);
    /// False when no group exposes that parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    friend struct AudioMixerGroup;

    struct Group {
        static void Describe(Fields<Group>& fields);

        std::string name;
        std::string parent;  ///< An earlier group, or empty.
        std::string volumeParameter;
        float decibels = 0;
    };

    std::vector<Group> groups;
};
