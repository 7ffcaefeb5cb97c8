#pragma once

#include "engine/tween/tween.h"
#include "framework/animation/looping_anim.h"

enum class AnimAxis { X, Y, Z };
/// The side of the object's own place on which its path lies.
enum class AnimPivot { Positive, Center, Negative };

namespace LumoExtension::Animation {

/// Shuttles its object between two points on one local axis.
class TwoPointAnim : public LoopingAnim {
public:
    static void Describe(Fields<TwoPointAnim>& fields);

    void Play() final;
    void Stop() final;

protected:
    /// Seconds of one move, and of the stay after it.
    struct Leg {
        float time = 0, stay = 0;
    };

    bool reverse = false;  ///< Exchanges the two points.

private:
    void OnCreate() final;
    virtual bool ExchangesLegs() const { return false; }
    virtual bool JumpsBack() const { return false; }
    Routine IEYoyo();
    Routine IEMove(Vector3 point, Leg leg);
    Wait Pause(float seconds) const { return alwayUpdate ? Wait::RealSeconds(seconds) : Wait::Seconds(seconds); }

    float distance = 0.1f;
    float timeDo1 = 1, timeDo2 = 1, timeDelay = 0;
    bool useStay = false;
    float timeStay1 = 0, timeStay2 = 0;
    Ease ease = Ease::InOutSine;
    AnimAxis axis = AnimAxis::Y;
    AnimPivot pivot = AnimPivot::Positive;
    bool alwayUpdate = true;  ///< On real time.
    Tween playingTween;
    Vector3 root;
};

/// Each time belongs to a direction, so `reverse` exchanges the times too.
class ComplexYoyoAnimation : public TwoPointAnim {
    bool ExchangesLegs() const override { return reverse; }
};

/// Starts over whenever it is enabled.
class YoYoAnimation : public TwoPointAnim {
public:
    static void Describe(Fields<YoYoAnimation>& fields);

    bool MustStartInEnable() const override { return true; }

private:
    bool JumpsBack() const override { return restart; }

    bool restart = false;  ///< Jumps back to the first point, instead of moving there.
};

}  // namespace LumoExtension::Animation
