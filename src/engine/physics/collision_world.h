#pragma once

#include <set>
#include <unordered_set>
#include <vector>

#include "engine/physics/bounds_tree.h"
#include "engine/physics/physics.h"
#include "engine/physics/volume.h"

/// The enabled colliders, indexed by where they are. What has moved is brought up to date by the next query, so a
/// collider at rest costs nothing.
class CollisionWorld : public Referable {
public:
    /// A pointer to one holds until a collider is switched on or off.
    struct Entry {
        Collider* collider = nullptr;
        Volume volume;
        const SceneObject* body = nullptr;  ///< What makes it a moving collider, if it is one.
        bool isStale = false;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(const Collider& collider);

    void AddBody(const SceneObject& body);
    void RemoveBody(const SceneObject& body);

    /// Those whose bounds touch the given ones, in the order they were made.
    std::vector<const Entry*> Near(const Bounds& bounds, LayerMask layers, TriggerInteraction triggers);
    std::vector<const Entry*> Moving();

private:
    void MarkStaleBelow(const SceneObject& object);
    void Refresh();
    const SceneObject* BodyOf(const SceneObject* object) const;

    std::vector<Entry> entries;
    std::vector<int> freeSlots;
    std::vector<int> staleSlots;
    std::set<int> movingSlots;
    std::unordered_multiset<const SceneObject*> bodies;
    BoundsTree tree;
};
