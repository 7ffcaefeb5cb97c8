#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

/// Owns the scene's objects and calls their components' steps. Private to the engine; the game uses `Scene`.
class SceneGraph : public Referable {
public:
    SceneGraph();

    /// An object outside the scene, whose components stay inert until it is adopted.
    static std::unique_ptr<SceneObject> NewObject(std::string name);
    /// Puts trees into the scene and runs their creation steps.
    void Adopt(std::vector<std::unique_ptr<SceneObject>> trees, SceneObject* parent);
    /// Creates and enables, or disables, components whose objects changed activation.
    static void MatchActivation(const std::vector<Component*>& components);

    /// Has the steps of a component that was just enabled called.
    void Enlist(Component& component);
    void DestroyLater(SceneObject& object) { doomed.push_back(&object); }
    void Load(std::string_view name);

    std::vector<SceneObject*> roots;  ///< Owned.
    std::string sceneName;
    std::optional<std::string> nextScene;

private:
    struct StepList {
        struct Entry {
            Ref<Component> component;
            int order;
        };
        std::vector<Entry> entries;
        std::vector<Entry> joining;
    };

    void RunStarts();
    void RunStep(Component::Step step, void (Component::*call)());
    void TellFocus(bool focused);
    void EndFrame();
    void DestroyNow(std::vector<SceneObject*> trees);
    static void MarkDying(SceneObject& object);

    StepList steps[Component::StepCount];
    std::vector<Ref<Component>> starting;
    std::vector<Ref<SceneObject>> doomed;
};
