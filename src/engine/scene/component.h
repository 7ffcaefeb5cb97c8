#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

class Collider;
class SceneObject;
template <class T>
class Fields;

/// A behaviour attached to a scene object. The engine calls its `On...` steps.
///
/// A constructor must have no effect outside the component: templates are also built as inert prototypes.
/// Content may give any component `enabled: false`.
class Component : public Referable {
public:
    SceneObject& Object() const { return *object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the routine up to its first wait. It ends when this object is deactivated or destroyed, and does not start
    /// on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Contacts reach every component of both objects, enabled or not.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Draws authors' markers into the debug layer.
    virtual void OnDrawMarkers() {}

protected:
    /// At the object's first activation, when all fields are filled. Among objects made or activated together, every
    /// `OnCreate` runs, in file order, before any `OnEnable`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. Everything destroyed together can still be reached.
    virtual void OnDestroy() {}

    /// The app gained or lost the focus. On a phone that also pauses it, so `OnPause` follows with the opposite.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}

    /// The object's world pose changed. Not called again until that pose has been read; must not change the scene.
    virtual void OnMoved() {}
    /// The object got another parent.
    virtual void OnParentChanged() {}

    /// Lower goes first among the frame, late and physics steps; equals go in the order they were enabled.
    virtual int StepOrder() const { return 0; }

private:
    friend class SceneObject;
    friend class SceneGraph;
    friend class RoutineScheduler;
    friend class ObjectBuilder;

    enum Step : uint8_t { FixedStep, FrameStep, LateStep, StepCount };

    // A step that is not overridden takes the component off its list, so it costs nothing from then on.
    virtual void OnFixedUpdate() { lacksStep[FixedStep] = true; }
    virtual void OnUpdate() { lacksStep[FrameStep] = true; }
    virtual void OnLateUpdate() { lacksStep[LateStep] = true; }

    void Create();
    void MatchActivation();

    SceneObject* object = nullptr;
    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool lacksStep[StepCount] = {};
    bool listed[StepCount] = {};
};
