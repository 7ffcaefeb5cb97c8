#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Loops its object along a path of points, for ever.
class MoveObject_VKT : public Component {
public:
    static void Describe(Fields<MoveObject_VKT>& fields);

    /// A run that is under way is not stopped.
    void Move() { StartRoutine(IEMove()); }

private:
    void OnStart() override { Move(); }
    void OnUpdate() override;
    Routine IEMove();
    void OnWaypoint(const std::vector<Vector3>& path, int index);

    float timeMove = 0;  ///< Game seconds for the whole path; with `baseSpeed`, metres a second.
    float timeDelay = 0;
    bool lookAtTarget = false;
    bool baseSpeed = false;
    float rotationSpeed = 0;  ///< The rate at which it eases into a turn.
    bool closedPath = false, reversePath = false;
    LoopType loopType = LoopType::Yoyo;
    Ease ease = Ease::Linear;
    std::vector<Ref<SceneObject>> points;
    Ref<SceneObject> pointParent;  ///< For authors only.
    bool useDebug = false;

    Quaternion targetQ;
    bool tempDir = false;  ///< On the way back.
    Tween tween;
};
