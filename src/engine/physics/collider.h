#pragma once

#include "engine/physics/bounds.h"
#include "engine/scene/component.h"

struct Volume;

/// A volume that casts, overlaps and the character meet while it is enabled. It follows its object's pose and scale,
/// and is on its object's layer.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    /// A trigger stops nothing, and reports the moving colliders that touch it.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { Change(isTrigger, value); }
    /// In the object's own space.
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { Change(center, value); }

    /// The volume as it lies in the world now.
    virtual Volume WorldVolume() const = 0;

    void OnDrawMarkers() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        OnMoved();
    }

private:
    friend class CollisionWorld;
    friend class TriggerContacts;

    virtual bool KeepsContactsWhileOff() const { return false; }

    Vector3 center;
    bool isTrigger = false;
    int timesEnabled = 0;
    int slot = -1;  ///< Its place in the collision world; negative while it is switched off.
};

/// Makes the colliders on and below its object moving ones: they get contacts with the triggers they touch, and, where
/// they are triggers themselves, with every collider they touch.
class KinematicBody : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};
