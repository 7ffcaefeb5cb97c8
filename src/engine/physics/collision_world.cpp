/*
 * Holds an entry for each enabled collider in a numbered slot, which is also its number in the
 * bounds tree. Changes only put slots on the stale list; Refresh, which the queries run first,
 * works out volume, tree place and body for them. A body makes every collider on and below it a
 * moving one, unless a nearer ancestor is a body too.
 */
#include "engine/physics/collision_world.h"

#include "engine/core/engine.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/scene/scene_object.h"

void CollisionWorld::Add(Collider& collider) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<int>(entries.size()));
        entries.emplace_back();
    }
    collider.slot = freeSlots.back();
    freeSlots.pop_back();
    entries[collider.slot].collider = &collider;
    MarkStale(collider);
}

void CollisionWorld::Remove(Collider& collider) {
    // The slot is cleared first, so that later moves of the collider cannot mark an entry that may
    // by then belong to another.
    const int slot = std::exchange(collider.slot, -1);
    entries[slot].collider = nullptr;
    tree.Remove(slot);
    movingSlots.erase(slot);
    freeSlots.push_back(slot);
}

void CollisionWorld::MarkStale(const Collider& collider) {
    // The flag keeps a slot from being listed twice. It outlives a removal, so a slot that is
    // reused before the next refresh is still listed once, and is then worked out for its new
    // collider.
    if (collider.slot >= 0 && !std::exchange(entries[collider.slot].isStale, true)) staleSlots.push_back(collider.slot);
}

void CollisionWorld::AddBody(const SceneObject& body) {
    Subsystem<TriggerContacts>();  // There are none to look for until something moves.
    bodies.insert(&body);
    MarkStaleBelow(body);
}

void CollisionWorld::RemoveBody(const SceneObject& body) {
    // An object can be entered more than once, by a KinematicBody and a character for instance.
    // This takes out one entry, where erasing by key would take out all.
    bodies.extract(&body);
    MarkStaleBelow(body);
}

std::vector<const CollisionWorld::Entry*> CollisionWorld::Near(const Bounds& bounds, LayerMask layers,
                                                               TriggerInteraction triggers) {
    Refresh();
    std::vector<const Entry*> found;
    for (const int slot : tree.Near(bounds)) {
        const Entry& entry = entries[slot];
        if (entry.collider->IsTrigger() && triggers == TriggerInteraction::Ignore) continue;
        // The tree's boxes may have leeway, so the exact bounds are tested again.
        if (layers.Has(entry.collider->Object().GetLayer()) && entry.volume.bounds.Touches(bounds))
            found.push_back(&entry);
    }
    std::ranges::sort(found, {}, [](const Entry* entry) { return entry->collider->InstanceId(); });
    return found;
}

std::vector<const CollisionWorld::Entry*> CollisionWorld::Moving() {
    Refresh();
    std::vector<const Entry*> found;
    for (const int slot : movingSlots) found.push_back(&entries[slot]);
    return found;
}

void CollisionWorld::MarkStaleBelow(const SceneObject& object) {
    for (const Collider* collider : object.GetAllInChildren<Collider>()) MarkStale(*collider);
}

void CollisionWorld::Refresh() {
    for (const int slot : staleSlots) {
        Entry& entry = entries[slot];
        entry.isStale = false;
        // The collider was removed after it was marked, and its box has already left the tree.
        if (!entry.collider) continue;
        entry.volume = entry.collider->WorldVolume();
        tree.Place(slot, entry.volume.bounds);
        entry.body = BodyOf(&entry.collider->Object());
        if (entry.body) {
            movingSlots.insert(slot);
        } else {
            movingSlots.erase(slot);
        }
    }
    staleSlots.clear();
}

const SceneObject* CollisionWorld::BodyOf(const SceneObject* object) const {
    while (object && !bodies.contains(object)) object = object->Parent();
    return object;
}
