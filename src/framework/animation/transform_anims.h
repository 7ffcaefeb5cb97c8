#pragma once

#include "engine/tween/tween.h"
#include "framework/animation/looping_anim.h"

/// Trembles, on the game clock.
class ShakingAnim : public LumoExtension::Animation::LoopingAnim {
public:
    static void Describe(Fields<ShakingAnim>& fields);

    void Play() override;
    void Stop() override;

private:
    void OnCreate() override;

    float timeDo = 0;  ///< Seconds in which one shake dies away.
    float strength = 0;
    Vector3 rootPosition;
    Tween tween;
};

namespace LumoExtension::Animation {

/// Swings between two angles, on real time.
class ClockWiseAnimation : public LoopingAnim {
public:
    static void Describe(Fields<ClockWiseAnimation>& fields);

    void Play() override;
    void Stop() override;

private:
    float timeDo = 0.5f;  ///< Seconds each way.
    bool reverse = false;
    Vector3 startAngle{0, 0, -15}, endAngle{0, 0, 15};
    Ease ease = Ease::InOutSine;
    Sequence currentSeq;
};

/// Pulses, on real time.
class ScaleAnim : public LoopingAnim {
public:
    static void Describe(Fields<ScaleAnim>& fields);

    void Play() override;
    void Stop() override;

private:
    Vector3 originalScale{1}, targetScale{0.9f};
    float time = 0.5f, time2 = 0.5f;  ///< Seconds there, and back.
    Sequence seq;
};

/// Turns about its own axes.
class SpinningAnim : public LoopingAnim {
public:
    static void Describe(Fields<SpinningAnim>& fields);

    void Play() override;
    void Stop() override;

    float timeDo = 5;  ///< Seconds a turn.

private:
    void OnCreate() override;

    bool spinX = false, spinY = false, spinZ = false;
    bool reverseX = false, reverseY = false, reverseZ = false;
    bool alwayUpdate = true;  ///< On real time.
    Tween playingTween;
    Quaternion rootRotation;
};

}  // namespace LumoExtension::Animation
