/*
 * Gives free functions for making, loading and finding objects, all working on the one
 * `SceneGraph`.
 */
#include "engine/scene/scene.h"

#include "engine/core/engine.h"
#include "engine/scene/scene_graph.h"

namespace Scene {
namespace {

int CountTree(const SceneObject& object) {
    int count = 1;
    for (const SceneObject* child : object.Children()) count += CountTree(*child);
    return count;
}

}  // namespace

SceneObject& Create(std::string name, SceneObject* parent) {
    std::vector<std::unique_ptr<SceneObject>> trees;
    SceneObject& object = *trees.emplace_back(SceneGraph::NewObject(std::move(name)));
    // The graph takes over the object itself, so the reference stays good after `trees` is gone.
    Subsystem<SceneGraph>().Adopt(std::move(trees), parent);
    return object;
}

Wait Load(std::string name) {
    // Only notes the name. A second call in the same frame replaces it, and both waits then end
    // with the load of the later scene.
    Subsystem<SceneGraph>().nextScene = std::move(name);
    return Wait::Until([] { return !Subsystem<SceneGraph>().nextScene; });
}

void LoadNow(std::string_view name) { Subsystem<SceneGraph>().Load(name); }

const std::string& Name() { return Subsystem<SceneGraph>().sceneName; }

const std::vector<SceneObject*>& Roots() { return Subsystem<SceneGraph>().roots; }

int ObjectCount() {
    int count = 0;
    for (const SceneObject* root : Roots()) count += CountTree(*root);
    return count;
}

SceneObject* Find(std::string_view name) {
    for (SceneObject* root : Roots()) {
        if (root->Name() == name) return root;
        if (SceneObject* found = root->Find(name)) return found;
    }
    return nullptr;
}

}  // namespace Scene
