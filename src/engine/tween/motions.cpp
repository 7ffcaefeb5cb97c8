/*
 * Moves, turns, scales and shakes scene objects over time, and offers the functions that start
 * such tweens. A motion reads its starting state in `Begin`, which runs once at the tween's first
 * update, not when the tween is made. `Apply` then computes the pose from that state and the
 * progress alone, so it can be shown in any order, also backwards. The distance that `Begin`
 * returns gives a speed-based tween its duration.
 */
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/engine_local.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace {

/// An object's pose, in the world or in its parent.
struct Pose {
    SceneObject& object;
    bool local;

    Vector3 Position() const { return local ? object.LocalPosition() : object.Position(); }
    Quaternion Rotation() const { return local ? object.LocalRotation() : object.Rotation(); }
    void Set(Vector3 position) const { local ? object.SetLocalPosition(position) : object.SetPosition(position); }
    void Set(Quaternion rotation) const { local ? object.SetLocalRotation(rotation) : object.SetRotation(rotation); }
};

/// The scale that each object's running scale tween ends on, and which tween that is.
EngineLocal<std::unordered_map<const SceneObject*, std::pair<const Motion*, Vector3>>> scalesAtEnd;

class Grow final : public Motion {
public:
    Grow(SceneObject& grown, Vector3 end) : object(grown), to(end) {}
    ~Grow() override {
        // A later scale tween on the same object may have replaced the entry, so only the tween
        // that wrote it removes it. The object serves as a key here and is not read, as it may be
        // gone already.
        const auto told = scalesAtEnd->find(&object);
        if (told != scalesAtEnd->end() && told->second.first == this) scalesAtEnd->erase(told);
    }

    float Begin() override {
        from = object.LocalScale();
        // A looping tween may end where it began, and a sequence may replay its parts, so only a
        // single pass outside a sequence is recorded.
        if (onePass) (*scalesAtEnd)[&object] = {this, to};
        return glm::length(to - from);
    }
    // Sets the exact end value at 1, so that it equals what `ScaleAtEnd` told.
    void Apply(float progress) override { object.SetLocalScale(progress == 1 ? to : Math::Mix(from, to, progress)); }

private:
    SceneObject& object;
    Vector3 from, to;
};

class Turn final : public Motion {
public:
    Turn(Pose turned, Vector3 angles, RotateMode rotateMode) : pose(turned), change(angles), mode(rotateMode) {}

    float Begin() override {
        if (mode == RotateMode::LocalAxisAdd) {
            // `Apply` uses both `base` and `from`, so the one that a mode leaves unset has to keep
            // a neutral default: no rotation, or zero angles.
            base = pose.Rotation();
        } else {
            from = Math::EulerAngles(pose.Rotation());
            // Turns the target angles into differences from the start, in place. It must therefore
            // run only once, as `TweenState::Begin` ensures.
            for (int axis = 0; axis < 3; ++axis) change[axis] = Math::DeltaAngle(from[axis], change[axis]);
        }
        return glm::length(change);
    }
    void Apply(float progress) override { pose.Set(base * Math::Euler(from + change * progress)); }

private:
    Pose pose;
    Quaternion base;
    Vector3 from, change;
    RotateMode mode;
};

class Swing final : public Motion {
public:
    Swing(SceneObject& turned, Quaternion end) : object(turned), to(end) {}

    float Begin() override { return Math::Angle(from = object.Rotation(), to); }
    // `glm::slerp` takes the shorter arc, whereas `Turn` blends each angle by itself.
    void Apply(float progress) override { object.SetRotation(glm::normalize(glm::slerp(from, to, progress))); }

private:
    SceneObject& object;
    Quaternion from, to;
};

class FollowPath final : public Motion {
public:
    FollowPath(Pose moved, std::vector<Vector3> through, std::function<void(int)> listener = {})
        : pose(moved), points(std::move(through)), onWaypoint(std::move(listener)) {}

    float Begin() override {
        // The path begins where the object is now, which shifts the caller's points up by one.
        points.insert(points.begin(), pose.Position());
        // From (0,0,0) through (3,0,0) to (3,4,0) this becomes {0, 3, 7}.
        reach = {0};
        for (size_t i = 1; i < points.size(); ++i)
            reach.push_back(reach.back() + glm::distance(points[i - 1], points[i]));
        return reach.back();
    }
    void Apply(float progress) override {
        // Clamped because an overshooting ease would otherwise leave the path.
        const float distance = Math::Clamp01(progress) * reach.back();
        // Finds the first point strictly farther along. With {0, 3, 7} and progress 0.5 the
        // distance is 3.5, `next` is 2 and `along` is 0.125. As `reach` starts at 0, `next` is at
        // least 1, and the strict comparison passes over repeated points, so the division below
        // has a length above 0.
        const size_t next = std::ranges::upper_bound(reach, distance) - reach.begin();
        const bool atEnd = next == points.size();
        const float along = atEnd ? 0 : (distance - reach[next - 1]) / (reach[next] - reach[next - 1]);
        pose.Set(atEnd ? points.back() : Math::Mix(points[next - 1], points[next], along));

        // The caller's indices do not count the place where it began.
        const int reached = static_cast<int>(backwards && !atEnd ? next : next - 1) - 1;
        // At 3.5 in the example this is index 0 going forwards and 1 going backwards: the waypoint
        // passed last. Each change is reported once. When one update passes several waypoints,
        // only the last is told, and -1, the starting place, is not reported.
        if (std::exchange(waypoint, reached) != reached && reached >= 0) Invoke(onWaypoint, reached);
    }

private:
    Pose pose;
    std::vector<Vector3> points;
    std::vector<float> reach;  ///< The distance along the path to each point.
    std::function<void(int)> onWaypoint;
    int waypoint = -1;
};

class Hop final : public Motion {
public:
    Hop(Pose moved, Vector3 end, float height, int count) : pose(moved), to(end), power(height), jumps(count) {}

    // The straight distance, without the arcs, so a speed-based jump is timed along the ground
    // line.
    float Begin() override { return glm::distance(from = pose.Position(), to); }
    void Apply(float progress) override {
        // The position within the current jump: with 2 jumps, progress 0.25 gives 0.5, where 4 *
        // 0.5 * 0.5 reaches the full `power`. At progress 1 it is 0 again, so the object lands on
        // `to`. A count below 1 is taken as one jump.
        const float arc = glm::fract(progress * std::max(jumps, 1));
        pose.Set(Math::Mix(from, to, progress) + Math::Up * (4 * power * arc * (1 - arc)));
    }

private:
    Pose pose;
    Vector3 from, to;
    float power;
    int jumps;
};

class Tremble final : public Motion {
public:
    // Lays out all swings beforehand, so that `Apply` needs no random numbers and a replay shows
    // the same shake.
    Tremble(SceneObject& shaken, float seconds, const Tweens::Shake& shake) : object(shaken) {
        RandomSource random(object.InstanceId());
        // At least 2, so that something lies between the zero offsets at both ends. A vibrato of
        // 10 over 0.5 seconds gives 5 swings, and so 6 offsets.
        const int swings = std::clamp(static_cast<int>(shake.vibrato * seconds), 2, 10'000);
        Vector3 direction = random.OnUnitSphere();
        offsets.emplace_back();
        for (int i = 0; i + 1 < swings; ++i) {
            // With 5 swings the fading strengths are 1, 0.8, 0.6 and 0.4.
            offsets.push_back(direction * shake.strength * (shake.fadeOut ? 1 - static_cast<float>(i) / swings : 1));
            const Vector3 axis = random.OnUnitSphere();
            // Swings to the opposite side, turned off the straight line by a random angle within
            // `randomness`.
            direction = Math::AngleAxis(random.Range(-shake.randomness, shake.randomness), axis) * -direction;
        }
        // Brings the object back to its resting place.
        offsets.emplace_back();
    }

    float Begin() override {
        rest = object.LocalPosition();
        return 0;
    }
    void Apply(float progress) override {
        const float swing = Math::Clamp01(progress) * (offsets.size() - 1);
        // Keeps `index + 1` within the list at progress 1, where the blend then falls wholly on
        // the last offset.
        const size_t index = std::min<size_t>(swing, offsets.size() - 2);
        object.SetLocalPosition(rest + Math::Mix(offsets[index], offsets[index + 1], swing - index));
    }

private:
    SceneObject& object;
    Vector3 rest;
    std::vector<Vector3> offsets;
};

Tween MovePose(const Referable* owner, Pose pose, Vector3 to, float seconds) {
    // The pose is captured by copy, as the parameter is gone when the tween runs. The copy still
    // refers to the same object.
    const auto get = [pose] { return pose.Position(); };
    const auto set = [pose](Vector3 position) { pose.Set(position); };
    return Tweens::To(owner, pose.object, get, set, to, seconds);
}

}  // namespace

namespace Tweens {

Tween Move(const Referable* owner, SceneObject& object, Vector3 to, float seconds) {
    return MovePose(owner, {object, false}, to, seconds);
}

Tween LocalMove(const Referable* owner, SceneObject& object, Vector3 to, float seconds) {
    return MovePose(owner, {object, true}, to, seconds);
}

Tween Scale(const Referable* owner, SceneObject& object, Vector3 to, float seconds) {
    return Start(owner, object, std::make_unique<Grow>(object, to), seconds);
}

// Knows a tween only from its first update until its motion is destroyed. A scale tween that was
// just started is not told yet.
std::optional<Vector3> ScaleAtEnd(const SceneObject& object) {
    if (scalesAtEnd->empty()) return std::nullopt;
    const auto told = scalesAtEnd->find(&object);
    if (told == scalesAtEnd->end()) return std::nullopt;
    return told->second.second;
}

Tween Rotate(const Referable* owner, SceneObject& object, Quaternion to, float seconds) {
    return Start(owner, object, std::make_unique<Swing>(object, to), seconds);
}

Tween Rotate(const Referable* owner, SceneObject& object, Vector3 angles, float seconds, RotateMode mode) {
    return Start(owner, object, std::make_unique<Turn>(Pose{object, false}, angles, mode), seconds);
}

Tween LocalRotate(const Referable* owner, SceneObject& object, Vector3 angles, float seconds, RotateMode mode) {
    return Start(owner, object, std::make_unique<Turn>(Pose{object, true}, angles, mode), seconds);
}

Tween Path(const Referable* owner, SceneObject& object, std::vector<Vector3> points, float seconds,
           std::function<void(int)> onWaypoint) {
    auto motion = std::make_unique<FollowPath>(Pose{object, false}, std::move(points), std::move(onWaypoint));
    return Start(owner, object, std::move(motion), seconds);
}

Tween LocalPath(const Referable* owner, SceneObject& object, std::vector<Vector3> points, float seconds) {
    return Start(owner, object, std::make_unique<FollowPath>(Pose{object, true}, std::move(points)), seconds);
}

Tween Jump(const Referable* owner, SceneObject& object, Vector3 to, float power, int jumps, float seconds) {
    auto motion = std::make_unique<Hop>(Pose{object, false}, to, power, jumps);
    // The arcs are shaped by progress, so the default ease would make later jumps slower than
    // earlier ones.
    return Start(owner, object, std::move(motion), seconds).SetEase(Ease::Linear);
}

Tween LocalJump(const Referable* owner, SceneObject& object, Vector3 to, float power, int jumps, float seconds) {
    auto motion = std::make_unique<Hop>(Pose{object, true}, to, power, jumps);
    return Start(owner, object, std::move(motion), seconds).SetEase(Ease::Linear);
}

Tween ShakePosition(const Referable* owner, SceneObject& object, float seconds, Shake shake) {
    // Linear keeps the swings equally long.
    return Start(owner, object, std::make_unique<Tremble>(object, seconds, shake), seconds).SetEase(Ease::Linear);
}

}  // namespace Tweens
