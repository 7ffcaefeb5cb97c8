#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class AudioClip;

namespace LumoExtension::Animation {

/// Plays once, and says when it is done.
class SingleAnimation : public Component {
public:
    virtual void Play(Callback finish = {}) = 0;
    virtual void Stop() = 0;
};

/// Swells its object and lets it settle, on real time.
class SpringAnimation : public SingleAnimation {
public:
    static void Describe(Fields<SpringAnimation>& fields);

    void Play(Callback finish = {}) override;
    /// Completes the half that is running, so an earlier caller still gets its `finish`.
    void Stop() override { animTween.Complete(); }

private:
    void OnEnable() override;
    void ScaleTo(Vector3 scale, float seconds, Callback finish);

    bool playOnEnable = false;
    float timeScaleUp = 0.1f, timeScaleDown = 0.2f;
    Vector3 startScale{1}, scaleUp{1.2f}, originalScale{1};
    Ref<AudioClip> sound;
    Tween animTween;
};

}  // namespace LumoExtension::Animation
