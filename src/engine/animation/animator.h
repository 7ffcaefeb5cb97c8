#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

/// Poses the joints below its object as its controller says. Disabling it takes it back to its first states.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    // A name that the controller does not declare is ignored, so one facade can drive simpler controllers.
    void SetFloat(std::string_view parameter, float value);
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, value); }
    float GetFloat(std::string_view parameter) const;
    /// Holds for the next animation step only.
    void SetTrigger(std::string_view trigger) { raised.emplace_back(trigger); }

    void SetUnscaledTime(bool value) { unscaledTime = value; }
    const std::string& StateName(size_t layer = 0) const;

    /// A clip passed one of its events. Each fires once, however long the frame was.
    Event<const std::string&> OnClipEvent;

private:
    friend class AnimatorPlayer;
    using Transition = AnimatorController::Transition;

    struct Joint {
        Ref<SceneObject> object;  ///< None for a joint that this model lacks.
        Vector3 restPosition, restScale;
        Quaternion restRotation;
    };
    struct Playing {
        int state = 0;
        float progress = 0;  ///< In plays of the state.
        bool justEntered = true;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    void FollowTransitions(size_t layer);
    bool Holds(const Transition& way, const Playing& playing, const std::string& state) const;
    void Play(size_t layer, float seconds, std::vector<const std::string*>& passed);
    void Sample(const AnimationClip& clip, float progress, std::vector<JointPose>& into);
    const std::vector<size_t>& JointsOf(const AnimationClip& clip);
    void Show(float seconds);

    Ref<AnimatorController> controller;
    bool unscaledTime = false;

    std::vector<float> values;  ///< Of the controller's parameters.
    std::vector<std::string> raised;
    std::vector<Playing> layers;
    std::vector<std::string> jointNames;
    std::vector<Joint> joints;
    std::unordered_map<const AnimationClip*, std::vector<size_t>> jointsOfTracks;
    std::vector<JointPose> pose, blended, shown, fadingFrom;
    float fadeLength = 0, fadeLeft = 0;
    bool enlisted = false;
};
