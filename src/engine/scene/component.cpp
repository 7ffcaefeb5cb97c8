/*
 * Decides when a component runs, from its own switch, its creation and its object's activation.
 */
#include "engine/scene/component.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_graph.h"

void Component::SetEnabled(bool value) {
    enabled = value;
    MatchActivation();
}

void Component::StopAllRoutines() {
    for (RoutineHandle routine : std::exchange(routines, {})) routine.Stop();
}

void Component::Create() {
    if (created || !object->activeInHierarchy) return;
    created = true;
    OnCreate();
}

void Component::MatchActivation() {
    // Disabling the component alone leaves its routines going.
    if (!object->activeInHierarchy) StopAllRoutines();
    const bool shouldRun = created && enabled && object->activeInHierarchy;
    // `running` changes before the calls below, so a `SetEnabled` made inside them compares with
    // the new state.
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (running) {
        Subsystem<SceneGraph>().Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}
