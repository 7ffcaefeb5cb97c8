#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

/// All the objects of the running game: the loaded scene and the persistent trees.
namespace Scene {

/// A new, empty, active object.
SceneObject& Create(std::string name, SceneObject* parent = nullptr);

/// Replaces all that is not persistent with the scene "Scenes/" + name, at the end of this frame.
/// `co_await` the result to go on once the new scene's objects are created.
Wait Load(std::string name);
/// The same at once; only between frames.
void LoadNow(std::string_view name);
/// The name of the scene loaded last.
const std::string& Name();

const std::vector<SceneObject*>& Roots();
int ObjectCount();
/// The first object of that name, active or not. It walks everything, so it is for tools and set-up.
SceneObject* Find(std::string_view name);

/// Walks everything, as `Find` does.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> found;
    for (const SceneObject* root : Roots()) {
        if (!includeInactive && !root->ActiveSelf()) continue;
        for (T* match : root->GetAllInChildren<T>(includeInactive)) found.push_back(match);
    }
    return found;
}

template <class T>
T* FindFirst(bool includeInactive = false) {
    const std::vector<T*> found = FindAll<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace Scene
