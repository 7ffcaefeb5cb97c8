/*
 * Shakes, swings, pulses and spins objects in endless tween loops. Each Play goes through Stop
 * first, which kills the tween it holds and puts the object back at rest, so a new run does not
 * build on a half-finished one. The shake and the spin save their rest pose in OnCreate, which has
 * to run before Play.
 */
#include "framework/animation/transform_anims.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "framework/core/transform_extension.h"

void ShakingAnim::Describe(Fields<ShakingAnim>& fields) {
    fields.Inherit<LoopingAnim>();
    fields.Add("timeDo", &ShakingAnim::timeDo).AtLeast(0);
    fields.Add("strength", &ShakingAnim::strength);
}

// Saved once, so a shake cut off midway cannot shift the place that Stop returns to.
void ShakingAnim::OnCreate() { rootPosition = Object().LocalPosition(); }

void ShakingAnim::Play() {
    Stop();  // an endless run that nothing holds could never be stopped
    tween = Tweens::ShakePosition(this, Object(), timeDo, {.strength = strength}).SetLoops(-1);
}

void ShakingAnim::Stop() {
    tween.Kill();
    Object().SetLocalPosition(rootPosition);
}

namespace LumoExtension::Animation {

void ClockWiseAnimation::Describe(Fields<ClockWiseAnimation>& fields) {
    fields.Inherit<LoopingAnim>();
    fields.Add("timeDo", &ClockWiseAnimation::timeDo).AtLeast(0);
    fields.Add("reverse", &ClockWiseAnimation::reverse);
    fields.Add("startAngle", &ClockWiseAnimation::startAngle);
    fields.Add("endAngle", &ClockWiseAnimation::endAngle);
    fields.Add("ease", &ClockWiseAnimation::ease);
}

void ClockWiseAnimation::Play() {
    Stop();
    const Vector3 from = reverse ? endAngle : startAngle, to = reverse ? startAngle : endAngle;
    // The first half starts from the current angle, so that is set beforehand. By default the
    // object goes from -15 to 15 degrees in 0.5 s and back in 0.5 s; `reverse` starts it at 15.
    Object().SetLocalEulerAngles(from);
    currentSeq = Tweens::NewSequence(this)
                     .Append(Tweens::LocalRotate(this, Object(), to, timeDo).SetEase(ease))
                     .Append(Tweens::LocalRotate(this, Object(), from, timeDo).SetEase(ease));
    currentSeq.SetLoops(-1).SetUnscaled();
}

void ClockWiseAnimation::Stop() {
    currentSeq.Kill();
    // Rest here means a z of 0, not a rotation saved earlier.
    TransformExtension::SetLocalEulerAngleZ(Object(), 0);
}

void ScaleAnim::Describe(Fields<ScaleAnim>& fields) {
    fields.Inherit<LoopingAnim>();
    fields.Add("originalScale", &ScaleAnim::originalScale);
    fields.Add("targetScale", &ScaleAnim::targetScale);
    fields.Add("time", &ScaleAnim::time).AtLeast(0);
    fields.Add("time2", &ScaleAnim::time2).AtLeast(0);
}

void ScaleAnim::Play() {
    Stop();
    // Stop has just set `originalScale`, so the loop's two ends meet: by default 1 to 0.9 and
    // back, one second in all.
    seq = Tweens::NewSequence(this)
              .Append(Tweens::Scale(this, Object(), targetScale, time).SetEase(Ease::InOutSine))
              .Append(Tweens::Scale(this, Object(), originalScale, time2).SetEase(Ease::InOutSine));
    seq.SetLoops(-1).SetUnscaled();
}

void ScaleAnim::Stop() {
    seq.Kill();
    Object().SetLocalScale(originalScale);
}

void SpinningAnim::Describe(Fields<SpinningAnim>& fields) {
    fields.Inherit<LoopingAnim>();
    fields.Add("spinX", &SpinningAnim::spinX);
    fields.Add("spinY", &SpinningAnim::spinY);
    fields.Add("spinZ", &SpinningAnim::spinZ);
    fields.Add("reverseX", &SpinningAnim::reverseX);
    fields.Add("reverseY", &SpinningAnim::reverseY);
    fields.Add("reverseZ", &SpinningAnim::reverseZ);
    fields.Add("alwayUpdate", &SpinningAnim::alwayUpdate);
    fields.Add("timeDo", &SpinningAnim::timeDo).AtLeast(0);
}

void SpinningAnim::OnCreate() { rootRotation = Object().LocalRotation(); }

void SpinningAnim::Play() {
    Stop();
    const auto degrees = [](bool spin, bool reverse) { return spin ? (reverse ? -360.0f : 360.0f) : 0.0f; };
    const Vector3 turn{degrees(spinX, reverseX), degrees(spinY, reverseY), degrees(spinZ, reverseZ)};
    // The turn is added to the current rotation, and 360 degrees ends where it began, so linear
    // loops join unseen. With only `spinY` and `reverseY` set, `turn` is (0, -360, 0), or 72
    // degrees a second at the default 5 s. A changed `timeDo` counts from the next Play.
    playingTween = Tweens::LocalRotate(this, Object(), turn, timeDo, RotateMode::LocalAxisAdd);
    playingTween.SetEase(Ease::Linear).SetLoops(-1).SetUnscaled(alwayUpdate);
}

void SpinningAnim::Stop() {
    playingTween.Kill();
    Object().SetLocalRotation(rootRotation);
}

}  // namespace LumoExtension::Animation
