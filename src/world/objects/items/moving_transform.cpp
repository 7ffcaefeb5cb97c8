#include "world/objects/items/moving_transform.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"

namespace {

void Replace(Tween& running, Tween next) { std::exchange(running, next).Kill(); }

}  // namespace

void MovingCTransformT::Describe(Fields<MovingCTransformT>& fields) {
    fields.Add("graphic", &MovingCTransformT::graphic).Required();
}

void MovingCTransformT::Jump(Vector3 target, float time, float force, Callback finish) {
    Swell(time / 2, time / 2);
    Replace(movingTween, Tweens::Jump(this, Object(), target, force, 1, time).OnComplete(std::move(finish)));
}

void MovingCTransformT::LocalJump(Vector3 target, float time, float force, Callback finish) {
    Travel(Tweens::LocalJump(this, Object(), target, force, 1, time), std::move(finish));
}

void MovingCTransformT::LocalMove(Vector3 target, float time, Callback finish) {
    Travel(Tweens::LocalMove(this, Object(), target, time), std::move(finish));
}

void MovingCTransformT::WorldMove(Vector3 target, float time, Callback finish) {
    Travel(Tweens::Move(this, Object(), target, time), std::move(finish));
}

void MovingCTransformT::Travel(Tween tween, Callback finish) {
    Replace(movingTween, tween.SetEase(Ease::Linear).OnComplete([this, finish] {
        Invoke(finish);
        ImpressScale();
    }));
}

void MovingCTransformT::SetLocalPosition(Vector3 position) {
    movingTween.Kill();
    Object().SetLocalPosition(position);
}

void MovingCTransformT::SetPosition(Vector3 position) {
    movingTween.Kill();
    Object().SetPosition(position);
}

void MovingCTransformT::LocalRotate(Vector3 angles, float time) {
    Replace(rotateTween, Tweens::LocalRotate(this, Object(), angles, time).SetEase(Ease::Linear));
}

void MovingCTransformT::WorldRotate(Vector3 angles, float time) {
    Replace(rotateTween, Tweens::Rotate(this, Object(), angles, time).SetEase(Ease::Linear));
}

void MovingCTransformT::Swell(float timeUp, float timeDown) {
    Replace(scaleTween, Tweens::NewSequence(this)
                            .Append(Tweens::Scale(this, *graphic, Vector3{1.2f}, timeUp).SetEase(Ease::InOutSine))
                            .Append(Tweens::Scale(this, *graphic, Vector3{1}, timeDown).SetEase(Ease::InOutSine)));
}

void MovingCTransformT::Scale(float scale, float time, Callback finish) {
    Replace(scaleTween, Tweens::Scale(this, *graphic, Vector3{scale}, time).OnComplete(std::move(finish)));
}

void MovingCTransformT::ScaleUp() {
    graphic->SetLocalScale({});
    Scale(1, timeScaleUp);
}

void MovingCTransformT::ResetGraphicScale() { graphic->SetLocalScale(Vector3{1}); }

void MovingCTransformT::Stop() {
    for (const Tween& tween : {movingTween, scaleTween, rotateTween}) tween.Kill();
    ResetGraphicScale();
}
