/*
 * Builds a path from the authored points after a delay, then lets an endless tween move the object
 * along it. The tween reports each waypoint, where the next facing is chosen; the update turns the
 * object towards it bit by bit.
 */
#include "world/objects/zones/move_object.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/core/transform_extension.h"
#include "framework/core/vector_extension.h"

using namespace LumoExtension;

void MoveObject_VKT::Describe(Fields<MoveObject_VKT>& fields) {
    fields.Add("timeMove", &MoveObject_VKT::timeMove).AtLeast(0);
    fields.Add("timeDelay", &MoveObject_VKT::timeDelay).AtLeast(0);
    fields.Add("lookAtTarget", &MoveObject_VKT::lookAtTarget);
    fields.Add("baseSpeed", &MoveObject_VKT::baseSpeed);
    fields.Add("rotationSpeed", &MoveObject_VKT::rotationSpeed).AtLeast(0);
    fields.Add("closedPath", &MoveObject_VKT::closedPath);
    fields.Add("reversePath", &MoveObject_VKT::reversePath);
    fields.Add("loopType", &MoveObject_VKT::loopType);
    fields.Add("ease", &MoveObject_VKT::ease);
    fields.Add("points", &MoveObject_VKT::points);
    fields.Add("pointParent", &MoveObject_VKT::pointParent);
    fields.Add("useDebug", &MoveObject_VKT::useDebug);
    fields.Check("points", "needs at least two", [](const MoveObject_VKT& self) { return self.points.size() >= 2; });
    fields.Operation("Move", &MoveObject_VKT::Move);
}

void MoveObject_VKT::OnUpdate() {
    if (!lookAtTarget) return;
    // At a speed of 5 and a frame of 0.02 seconds, each frame covers a tenth of the turn that is
    // left.
    Object().SetRotation(QuaternionExtension::Lerp(Object().Rotation(), targetQ, rotationSpeed * Time::Delta()));
}

Routine MoveObject_VKT::IEMove() {
    co_await Wait::Seconds(timeDelay);
    std::vector<Vector3> path = TransformExtension::ToVectors(points);
    // Closing comes before reversing: A, B, C becomes A, B, C, A and then A, C, B, A.
    if (closedPath) path.push_back(path.front());
    if (reversePath) std::ranges::reverse(path);

    Object().SetPosition(path.front());
    // The callback keeps its own copy of the path, as the tween outlives this routine.
    tween = Tweens::Path(this, Object(), path, timeMove, [this, path](int index) { OnWaypoint(path, index); });
    tween.SetSpeedBased(baseSpeed).SetEase(ease).SetLoops(-1, loopType);
}

void MoveObject_VKT::OnWaypoint(const std::vector<Vector3>& path, int index) {
    if (lookAtTarget) {
        // The ends set the direction before a neighbour is read, which keeps the index in range.
        // Of three points, index 2 looks back to 1, and index 0 ahead to 1.
        if (index == std::ssize(path) - 1) tempDir = true;
        if (index == 0) tempDir = false;
        targetQ = Math::LookRotation(Math::Flat(path[tempDir ? index - 1 : index + 1] - path[index]));
    }
    if (useDebug) Log::Info("Index: {}", index);
}
