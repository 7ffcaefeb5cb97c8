#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

class SceneObject;

/// What a tween changes.
class Motion {
public:
    virtual ~Motion() = default;
    /// Takes the start value. Answers the distance to go, for a speed-based tween.
    virtual float Begin() = 0;
    /// `progress` is eased, and may leave 0..1.
    virtual void Apply(float progress) = 0;

    bool backwards = false;  ///< The loop being applied is a yo-yo's way back.
    bool onePass = true;     ///< It ends where its one pass ends, neither looping nor nested in a sequence.
};

enum class RotateMode {
    Shortest,      ///< To those angles, each the shorter way round.
    LocalAxisAdd,  ///< By those angles, about the object's own axes.
};

/// The ways to start a tween. The first argument is its owner. Tweens run on the game clock and ease out-quad unless
/// told otherwise; one of duration 0 completes in the next update.
namespace Tweens {

Tween Start(const Referable* owner, const Referable& target, std::unique_ptr<Motion> motion, float seconds);

/// Runs on real time unless told otherwise.
Tween DelayedCall(const Referable* owner, float seconds, Callback callback);
/// Linear unless told otherwise.
Sequence NewSequence(const Referable* owner);

/// Kills every tween with that id.
void Kill(const std::string& id);
/// How many are running.
int Count();

Tween Move(const Referable* owner, SceneObject& object, Vector3 to, float seconds);
Tween LocalMove(const Referable* owner, SceneObject& object, Vector3 to, float seconds);
Tween Scale(const Referable* owner, SceneObject& object, Vector3 to, float seconds);
/// The local scale that a running `Scale` of the object will leave it at, so that what is drawn at a size can be
/// readied at the size it will rest at. None while nothing scales it, or while what does loops or is in a sequence.
std::optional<Vector3> ScaleAtEnd(const SceneObject& object);
Tween Rotate(const Referable* owner, SceneObject& object, Quaternion to, float seconds);
Tween Rotate(const Referable* owner, SceneObject& object, Vector3 angles, float seconds,
             RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(const Referable* owner, SceneObject& object, Vector3 angles, float seconds,
                  RotateMode mode = RotateMode::Shortest);
/// From where it is through the points, along straight segments at an even pace. `onWaypoint` hears the index of the
/// point reached last, in the direction of travel, whenever that changes.
Tween Path(const Referable* owner, SceneObject& object, std::vector<Vector3> points, float seconds,
           std::function<void(int)> onWaypoint = {});
Tween LocalPath(const Referable* owner, SceneObject& object, std::vector<Vector3> points, float seconds);
/// In arcs that rise `power` above the straight line. Linear unless told otherwise.
Tween Jump(const Referable* owner, SceneObject& object, Vector3 to, float power, int jumps, float seconds);
Tween LocalJump(const Referable* owner, SceneObject& object, Vector3 to, float power, int jumps, float seconds);

struct Shake {
    float strength = 1;
    int vibrato = 10;       ///< Swings a second.
    float randomness = 90;  ///< Degrees by which a swing may stray from straight back.
    bool fadeOut = true;
};
/// Shakes the local position, and ends where it began. Linear unless told otherwise.
Tween ShakePosition(const Referable* owner, SceneObject& object, float seconds, Shake shake);

/// Any float, vector or colour of `target`, through its getter and setter.
template <class V, class Getter, class Setter>
Tween To(const Referable* owner, const Referable& target, Getter get, Setter set, V to, float seconds) {
    struct Property final : Motion {
        Property(Getter getter, Setter setter, V end) : get(std::move(getter)), set(std::move(setter)), to(end) {}
        float Begin() override {
            from = get();
            if constexpr (std::is_same_v<V, Color>) {
                return 1;
            } else {
                return glm::length(to - from);
            }
        }
        void Apply(float progress) override { set(progress == 1 ? to : Math::Mix(from, to, progress)); }

        Getter get;
        Setter set;
        V from{}, to;
    };
    return Start(owner, target, std::make_unique<Property>(std::move(get), std::move(set), to), seconds);
}

/// For anything with `GetColor` and `SetColor`.
template <class T>
Tween Tint(const Referable* owner, T& target, Color to, float seconds) {
    return To(
        owner, target, [&target] { return target.GetColor(); }, [&target](Color c) { target.SetColor(c); }, to,
        seconds);
}

/// For anything with `Alpha` and `SetAlpha`, or with a colour.
template <class T>
Tween Fade(const Referable* owner, T& target, float to, float seconds) {
    if constexpr (requires { target.Alpha(); }) {
        return To(
            owner, target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, to,
            seconds);
    } else {
        const auto set = [&target](float alpha) { target.SetColor(target.GetColor().WithAlpha(alpha)); };
        return To(
            owner, target, [&target] { return target.GetColor().a; }, set, to, seconds);
    }
}

/// For anything with `FillAmount` and `SetFillAmount`.
template <class T>
Tween Fill(const Referable* owner, T& target, float to, float seconds) {
    const auto set = [&target](float amount) { target.SetFillAmount(amount); };
    return To(
        owner, target, [&target] { return target.FillAmount(); }, set, to, seconds);
}

/// For anything with `AnchoredPosition` and `SetAnchoredPosition`.
template <class T>
Tween AnchorMove(const Referable* owner, T& target, Vector2 to, float seconds) {
    const auto set = [&target](Vector2 position) { target.SetAnchoredPosition(position); };
    return To(
        owner, target, [&target] { return target.AnchoredPosition(); }, set, to, seconds);
}

/// The first part of a text: that fraction of its characters, with no character or tag cut in two.
std::string TypedPart(const std::string& text, float fraction);

/// Types a text out, for anything with `SetText`.
template <class T>
Tween Type(const Referable* owner, T& target, std::string text, float seconds) {
    const auto set = [&target, text = std::move(text)](float fraction) { target.SetText(TypedPart(text, fraction)); };
    return To(
        owner, target, [] { return 0.0f; }, set, 1.0f, seconds);
}

}  // namespace Tweens
