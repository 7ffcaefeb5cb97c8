/*
 * Maintains the object tree: parent links, activation that follows from them, and world poses
 * computed on demand. A pose change marks the branch as moved, and the next read of a world value
 * rebuilds it from the parent's. Activation first updates the flags of the whole branch, then
 * hands the affected components to `SceneGraph`, so their callbacks meet finished flags. Objects
 * without a parent are listed in `SceneGraph::roots`.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <deque>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_graph.h"

namespace {

// An axis with a divisor near zero keeps its fallback: {4, 6, 5} by {2, 0, 1} with fallback {1, 1,
// 1} gives {2, 1, 5}.
Vector3 DivideOr(Vector3 value, Vector3 divisor, Vector3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(divisor[axis]) > 1e-12f) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

SceneObject::~SceneObject() {
    Expire();
    for (SceneObject* child : children) delete child;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActivation();
}

void SceneObject::RefreshActivation() {
    std::vector<Component*> affected;
    // A dying object counts as being under an inactive parent, so a refresh can only switch it
    // off.
    SpreadActivation(!dying && (!parent || parent->activeInHierarchy), affected);
    SceneGraph::MatchActivation(affected);
}

void SceneObject::SpreadActivation(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && activeSelf;
    // Descendants depend on this flag alone, so the walk stops where it stays the same.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (SceneObject* child : children) child->SpreadActivation(active, affected);
}

void SceneObject::Destroy() { Subsystem<SceneGraph>().DestroyLater(*this); }

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : Subsystem<SceneGraph>().roots;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    // A dying parent would take the object with it, so the object becomes a root instead.
    if (newParent && newParent->dying) newParent = nullptr;
    if (newParent == parent || dying) return;
    if (newParent && newParent->IsUnder(*this)) {
        Log::Error("{} cannot be put under itself", Path());
        return;
    }

    // A copy, taken before relinking, because the cached pose is overwritten once the object has
    // moved.
    const WorldPose pose = World();
    // `Siblings` follows `parent`, so the old list must be left before the link changes and the
    // new one joined after.
    std::erase(Siblings(), this);
    parent = newParent;
    // `MakePersistent` marks the root of a tree, and a moved object does not carry the mark along.
    persistent = false;
    Siblings().push_back(this);
    MarkMoved();
    if (keepWorldPose) {
        SetPosition(pose.matrix[3]);
        SetRotation(pose.rotation);
        // World scale 6 under a parent of scale 2 becomes local 3. An axis the parent flattens to
        // 0 keeps its local scale.
        SetLocalScale(parent ? DivideOr(pose.scale, parent->WorldScale(), localScale) : pose.scale);
    }

    // Indexed, with the size read again each time, since a callback may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->created) components[i]->OnParentChanged();
    }
    RefreshActivation();
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the removal: of 4 siblings 3 are left, so index 9 becomes 3, the end.
    siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
}

SceneObject* SceneObject::Find(std::string_view descendant) const {
    // Goes level by level, so a child is found before a grandchild of the same name.
    for (std::deque<SceneObject*> queue(children.begin(), children.end()); !queue.empty(); queue.pop_front()) {
        SceneObject* candidate = queue.front();
        if (candidate->name == descendant) return candidate;
        queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
    return nullptr;
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::SetLocalPosition(Vector3 value) {
    if (std::exchange(localPosition, value) != value) MarkMoved();
}

void SceneObject::SetLocalRotation(Quaternion value) {
    if (std::exchange(localRotation, value) != value) MarkMoved();
}

void SceneObject::SetLocalScale(Vector3 value) {
    if (std::exchange(localScale, value) != value) MarkMoved();
}

void SceneObject::SetPosition(Vector3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void SceneObject::SetRotation(Quaternion value) {
    // The conjugate of a unit quaternion is its inverse. Normalizing stops rounding errors from
    // building up.
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * value) : value);
}

Vector3 SceneObject::InverseTransformPoint(Vector3 point) const {
    // Works from the root down, then undoes position, rotation and scale in that order. With
    // position 1 and scale 2 on an axis, 5 becomes 2.
    if (parent) point = parent->InverseTransformPoint(point);
    return DivideOr(glm::conjugate(localRotation) * (point - localPosition), localScale, {});
}

void SceneObject::MarkMoved() {
    // A marked object has marked descendants already, because computing a world pose brings its
    // ancestors up to date first. So `OnMoved` comes once until the pose is read again.
    if (std::exchange(moved, true)) return;
    for (SceneObject* child : children) child->MarkMoved();
    for (const auto& component : components) {
        if (component->created) component->OnMoved();
    }
}

void SceneObject::ComputeWorld() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    const Matrix local{Vector4{axes[0] * localScale.x, 0}, Vector4{axes[1] * localScale.y, 0},
                       Vector4{axes[2] * localScale.z, 0}, Vector4{localPosition, 1}};
    if (parent) {
        const WorldPose& above = parent->World();
        world = {above.matrix * local, above.rotation * localRotation, above.scale * localScale};
    } else {
        world = {local, localRotation, localScale};
    }
    moved = false;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    // Set before `Create`, so that the component's creation can reach its object.
    attached.object = this;
    attached.Create();
    attached.MatchActivation();
    return attached;
}
