/*
 * Searches, edits and measures lists of component handles, and switches their objects on or off.
 * Matching goes by instance ID through SameID, so raw pointers and Refs work alike. The distance
 * searches share one helper and differ only in the comparison they pass to it.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/scene_object.h"

/// For lists of pointers or `Ref`s to components.
namespace LumoExtension::ComponentExtension {

/// False when either is none.
inline bool SameID(const Component* comp, const Component* other) {
    return comp && other && comp->InstanceId() == other->InstanceId();
}

// Returns the first match, or an empty handle. Empty entries never match, and neither does an
// empty item.
template <class Handle>
Handle FindComponent(const std::vector<Handle>& list, const Component* item) {
    const auto found = std::ranges::find_if(list, [&](const Handle& listed) { return SameID(listed, item); });
    return found == list.end() ? Handle{} : *found;
}

template <class Handle>
bool ContainComponent(const std::vector<Handle>& list, const Component* findItem) {
    return static_cast<bool>(FindComponent(list, findItem));
}

// type_identity_t keeps the item out of template deduction, so Handle comes from the list alone
// and the item may be anything that converts to it.
template <class Handle>
void AddUniqueComponent(std::vector<Handle>& list, std::type_identity_t<Handle> item) {
    if (!ContainComponent(list, item)) list.push_back(item);
}

/// Takes out the first entry that is the item; none when there is none.
template <class Handle>
Handle PopComponent(std::vector<Handle>& list, const Component* item) {
    const auto found = std::ranges::find_if(list, [&](const Handle& listed) { return SameID(listed, item); });
    if (found == list.end()) return {};
    // Copy the handle first: erase invalidates the iterator.
    const Handle popped = *found;
    list.erase(found);
    return popped;
}

// Removes every entry with this ID, unlike PopComponent, which stops at the first. Empty entries
// are left in place.
template <class Handle>
void RemoveComponent(std::vector<Handle>& list, int instanceID) {
    std::erase_if(list, [&](const Handle& listed) { return listed && listed->InstanceId() == instanceID; });
}

template <class Handle>
void RemoveComponent(std::vector<Handle>& list, const Component* item) {
    if (item) RemoveComponent(list, item->InstanceId());
}

// Keeps the list's order and length. Every entry must be set, since each one is dereferenced.
template <class Handle>
std::vector<SceneObject*> ToTransforms(const std::vector<Handle>& list) {
    std::vector<SceneObject*> objects;
    for (const Handle& listed : list) objects.push_back(&listed->Object());
    return objects;
}

/// `predicate(candidate, best)` compares squared distances. None for an empty list.
template <class Handle, class Predicate>
Handle GetBestByDistance(const std::vector<Handle>& list, Vector3 position, Predicate predicate) {
    // Squared distances sort in the same order as real ones and need no square root.
    const auto sqrDistance = [&](const Handle& listed) {
        return Math::SqrLength(listed->Object().Position() - position);
    };
    // min_element returns the entry that the predicate ranks first. For squared distances 4, 9 and
    // 1, std::less picks 1 and std::greater picks 9; on a tie the earlier entry wins.
    return list.empty() ? Handle{} : *std::ranges::min_element(list, predicate, sqrDistance);
}

template <class Handle>
Handle GetNearest(const std::vector<Handle>& list, Vector3 position) {
    return GetBestByDistance(list, position, std::less{});
}

template <class Handle>
Handle GetFurthest(const std::vector<Handle>& list, Vector3 position) {
    return GetBestByDistance(list, position, std::greater{});
}

}  // namespace LumoExtension::ComponentExtension

namespace SceneObjectExtension {

// Looks for an existing component before adding, so a second call returns the same one.
template <class T>
T& AddUniqueComponent(SceneObject& obj) {
    T* existing = obj.Get<T>();
    return existing ? *existing : obj.Add<T>();
}

template <class Handle>
void SetActive(const std::vector<Handle>& components, bool isActive) {
    for (const Handle& component : components) component->Object().SetActive(isActive);
}

/// Activates their objects one by one, with a wait of `time` game seconds after each.
template <class T>
Routine IEActive(std::vector<Ref<T>> components, float time) {
    // The list is taken by value because the coroutine outlives the call and needs its own copy
    // across the waits.
    for (const Ref<T>& component : components) {
        if (component) component->Object().SetActive(true);
        // The wait also runs for an entry that was skipped as empty, so three entries always take
        // three waits.
        co_await Wait::Seconds(time);
    }
}

}  // namespace SceneObjectExtension
