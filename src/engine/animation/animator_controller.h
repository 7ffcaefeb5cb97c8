#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

/// The states of an animator and the ways between them.
class AnimatorController : public Asset {
public:
    static void Describe(Fields<AnimatorController>& fields);

    /// Plays one clip, or none, or a blend of several that are kept in step.
    struct State {
        static void Describe(Fields<State>& fields);
        std::string name;
        Ref<AnimationClip> clip;
        std::string blend;  ///< The parameter whose 0..1 spreads evenly over `clips`.
        std::vector<Ref<AnimationClip>> clips;
        float speed = 1;
    };

    /// In each frame the first transition whose conditions hold decides the layer's state.
    struct Transition {
        static void Describe(Fields<Transition>& fields);
        std::string to;
        std::vector<std::string> from;  ///< Empty for any state.
        std::string trigger;
        std::map<std::string, float> equals, above, below;
        bool atEnd = false;    ///< Only once the state has played through.
        bool restart = false;  ///< Starts the state again when it is already playing.
        float fade = 0.15f;    ///< Seconds.
    };

    /// Starts in its first state. A later layer replaces the channels that its clips animate.
    struct StateLayer {
        static void Describe(Fields<StateLayer>& fields);
        /// -1 for an unknown name.
        int IndexOf(const std::string& state) const;
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    std::vector<std::string> parameters;  ///< Floats and integers, which start at 0.
    std::vector<std::string> triggers;
    std::vector<StateLayer> layers;

private:
    bool DeclaresAllItUses() const;
};
