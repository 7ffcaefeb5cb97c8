/*
 * Runs a coroutine that moves an object to and fro between two points, worked out afresh at the
 * start of each run. Subclasses shape the loop through two virtual hooks, one for the leg times
 * and one for the way back.
 */
#include "framework/animation/yoyo_animation.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"

namespace LumoExtension::Animation {

void TwoPointAnim::Describe(Fields<TwoPointAnim>& fields) {
    fields.Inherit<LoopingAnim>();
    fields.Add("reverse", &TwoPointAnim::reverse);
    fields.Add("distance", &TwoPointAnim::distance);
    fields.Add("timeDo1", &TwoPointAnim::timeDo1).AtLeast(0);
    fields.Add("timeDo2", &TwoPointAnim::timeDo2).AtLeast(0);
    fields.Add("timeDelay", &TwoPointAnim::timeDelay).AtLeast(0);
    fields.Add("useStay", &TwoPointAnim::useStay);
    fields.Add("timeStay1", &TwoPointAnim::timeStay1).AtLeast(0);
    fields.Add("timeStay2", &TwoPointAnim::timeStay2).AtLeast(0);
    fields.Add("ease", &TwoPointAnim::ease);
    fields.Add("axis", &TwoPointAnim::axis);
    fields.Add("pivot", &TwoPointAnim::pivot);
    fields.Add("alwayUpdate", &TwoPointAnim::alwayUpdate);
}

// Each run measures from this place, so restarts do not drift, although Stop leaves the object
// where it is.
void TwoPointAnim::OnCreate() { root = Object().LocalPosition(); }

void TwoPointAnim::Play() {
    Stop();
    StartRoutine(IEYoyo());
}

void TwoPointAnim::Stop() {
    playingTween.Kill();
    StopAllRoutines();
}

Routine TwoPointAnim::IEYoyo() {
    Vector3 span;
    span[static_cast<int>(axis)] = distance;
    // The share of the path that lies behind `root`: with `root` at y 2 and `distance` 1, Positive
    // gives 2 to 3, Center 1.5 to 2.5 and Negative 1 to 2.
    const float behind = pivot == AnimPivot::Positive ? 0 : pivot == AnimPivot::Center ? 0.5f : 1;
    Vector3 first = root - span * behind, second = first + span;
    Leg there{timeDo1, timeStay1}, back{timeDo2, timeStay2};
    if (reverse) std::swap(first, second);
    // With points and legs both exchanged, `timeDo1` still times the move along `span`; with only
    // the points exchanged, it times the first move.
    if (ExchangesLegs()) std::swap(there, back);

    Object().SetLocalPosition(first);
    co_await Pause(timeDelay);
    while (true) {
        co_await IEMove(second, there);
        // A jump uses neither the time nor the stay of `back`.
        if (JumpsBack()) {
            Object().SetLocalPosition(first);
        } else {
            co_await IEMove(first, back);
        }
    }
}

Routine TwoPointAnim::IEMove(Vector3 point, Leg leg) {
    playingTween = Tweens::LocalMove(this, Object(), point, leg.time).SetEase(ease).SetUnscaled(alwayUpdate);
    co_await playingTween;
    if (useStay) co_await Pause(leg.stay);
}

void YoYoAnimation::Describe(Fields<YoYoAnimation>& fields) {
    fields.Inherit<TwoPointAnim>();
    fields.Add("restart", &YoYoAnimation::restart);
}

}  // namespace LumoExtension::Animation
