#pragma once

#include <queue>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/core/component_extension.h"

namespace LumoExtension::QueueExtension {

/// Empties `addQueue` into the back of `queue`.
template <class T>
void AddRange(std::queue<T>& queue, std::queue<T>& addQueue) {
    for (; !addQueue.empty(); addQueue.pop()) queue.push(std::move(addQueue.front()));
}

}  // namespace LumoExtension::QueueExtension

namespace LumoExtension::TransformExtension {

using Objects = std::vector<SceneObject*>;
using Names = std::vector<std::string>;

void SetLocalPositionX(SceneObject& transform, float value);
void SetLocalPositionY(SceneObject& transform, float value);
void SetLocalPositionZ(SceneObject& transform, float value);
void SetPositionX(SceneObject& transform, float value);
void SetPositionY(SceneObject& transform, float value);
void SetPositionZ(SceneObject& transform, float value);
void SetLocalScaleX(SceneObject& transform, float value);
void SetLocalScaleY(SceneObject& transform, float value);
void SetLocalScaleZ(SceneObject& transform, float value);
void SetEulerAngleX(SceneObject& transform, float value);
void SetEulerAngleY(SceneObject& transform, float value);
void SetEulerAngleZ(SceneObject& transform, float value);
void SetLocalEulerAngleX(SceneObject& transform, float value);
void SetLocalEulerAngleY(SceneObject& transform, float value);
void SetLocalEulerAngleZ(SceneObject& transform, float value);

// All the matching descendants, active or not, depth first.
Objects FindObjectsByName(const SceneObject& transform, std::string_view name);
Objects FindObjectsByNameContain(const SceneObject& transform, std::string_view name);
Objects FindObjectsByNameContain(const SceneObject& transform, const Names& names, const Names& exceptNames = {});
Objects FindObjectsWithTag(const SceneObject& parent, std::string_view tag);
inline Objects FindTransformsWithTag(const SceneObject& parent, std::string_view tag) {
    return FindObjectsWithTag(parent, tag);
}

// The matching descendant nearest to the top, or none.
SceneObject* FindObjectByName(const SceneObject& transform, std::string_view name);
SceneObject* FindObjectByNameContain(const SceneObject& transform, std::string_view name);
SceneObject* FindObjectWithTag(const SceneObject& transform, std::string_view tag);

std::queue<SceneObject*> ChildsQueue(const SceneObject& transform);
inline Objects ChildrenList(const SceneObject& transform) { return transform.Children(); }
/// By their own flag, whatever their parents' state.
Objects ActiveChilds(const SceneObject& transform);

bool IsInRange(const SceneObject& transform, Vector3 target, float range);
/// Both distances are excluded.
Objects InRange(const Objects& transforms, Vector3 position, float minDistance, float maxDistance);
Objects OutRange(const Objects& transforms, Vector3 position, float distance);

// These skip what has been destroyed.
std::vector<Vector3> ToVectors(const std::vector<Ref<SceneObject>>& transforms);
Objects ToTransforms(const std::vector<Ref<SceneObject>>& objects);

/// A lazy view of a list of pointers or `Ref`s to components.
template <class Handle>
auto ToTransforms(const std::vector<Handle>& components) {
    return components | std::views::transform([](const Handle& component) { return &component->Object(); });
}

/// The first of equals; none of none.
template <class Handle>
Handle Nearest(const std::vector<Handle>& components, Vector3 target) {
    return ComponentExtension::GetNearest(components, target);
}
template <class Handle>
Handle Furthest(const std::vector<Handle>& components, Vector3 target) {
    return ComponentExtension::GetFurthest(components, target);
}

/// A turn about the vertical axis only.
Quaternion GetCharacterLookRotation(const SceneObject& transform, Vector3 target);
Quaternion GetCharacterLookRotation(const SceneObject& transform, const SceneObject& target);
void CharacterLook(SceneObject& transform, Vector3 target);
void CharacterLook(SceneObject& transform, const SceneObject& target);

/// 0 when there is no path.
float TotalNavmeshPathMagnitude(const SceneObject& target, Vector3 destination);

}  // namespace LumoExtension::TransformExtension
