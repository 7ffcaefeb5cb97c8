#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/math.h"

/// How a joint differs from its authored pose.
struct JointPose {
    Vector3 turn;  ///< Euler angles, which may run past a whole turn.
    Vector3 move;
    Vector3 scale{1};
};

/// Keyframed joints, found by name below the animator, and named events.
class AnimationClip : public Asset {
public:
    static void Describe(Fields<AnimationClip>& fields);

    /// One channel of one joint over time.
    struct Track {
        std::string joint;
        Vector3 JointPose::*channel;
        std::vector<float> times;
        std::vector<Vector3> values;
        std::vector<Vector3> slopes;

        Vector3 At(float time) const;
    };
    struct NamedMoment {
        static void Describe(Fields<NamedMoment>& fields);
        float time = 0;
        std::string name;
    };

    const std::vector<Track>& Tracks() const;

    float length = 1;  ///< Seconds.
    bool loop = false;
    std::vector<NamedMoment> events;

private:
    /// The joints that a key leaves out run between the keys that name them.
    struct Key {
        static void Describe(Fields<Key>& fields);
        float time = 0;
        std::optional<int> mirror;  ///< Starts from that earlier key, with the joints ending in L and R exchanged.
        std::map<std::string, Vector3> turn, move, scale;
    };

    std::vector<Key> ResolvedKeys() const;

    std::vector<Key> keys;
    mutable std::vector<Track> tracks;
};
