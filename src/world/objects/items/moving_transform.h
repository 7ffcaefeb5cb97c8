#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Makes an item jump, move, turn and bounce. Each operation replaces the running one of its kind.
class MovingCTransformT : public Component {
public:
    static void Describe(Fields<MovingCTransformT>& fields);

    /// Swells on the way.
    void Jump(Vector3 target, float time, float force, Callback finish = {});
    // These three bounce on arrival.
    void LocalJump(Vector3 target, float time, float force, Callback finish = {});
    void LocalMove(Vector3 target, float time, Callback finish = {});
    void WorldMove(Vector3 target, float time, Callback finish = {});
    void SetLocalPosition(Vector3 position);
    void SetPosition(Vector3 position);

    void LocalRotate(Vector3 angles, float time);
    void WorldRotate(Vector3 angles, float time);

    void ImpressScale() { Swell(0.1f, 0.2f); }
    void Scale(float scale, float time, Callback finish = {});
    void ScaleUp();
    void ResetGraphicScale();

    /// Ends all of it where it is, for an item that is put somewhere else.
    void Stop();

private:
    static constexpr float timeScaleUp = 0.5f;

    void Travel(Tween tween, Callback finish);
    void Swell(float timeUp, float timeDown);

    Ref<SceneObject> graphic;  ///< The child that is scaled.
    Tween movingTween, scaleTween, rotateTween;
};
