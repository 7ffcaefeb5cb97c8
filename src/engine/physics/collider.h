#pragma once

#include "engine/scene/component.h"

struct Solid;

/// A box along the world's axes.
struct Bounds {
    Vector3 min, max;

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Touches(const Bounds& other) const {
        return min.x <= other.max.x && min.y <= other.max.y && min.z <= other.max.z && max.x >= other.min.x &&
               max.y >= other.min.y && max.z >= other.min.z;
    }
    bool Contains(Vector3 point) const { return Touches({point, point}); }
};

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

    Bounds GetBounds() const;
    /// The volume as it lies in the world now.
    virtual Solid WorldSolid() const = 0;

    void OnDrawMarkers() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        OnMoved();
    }

private:
    friend class CollisionWorld;

    Vector3 center;
    bool isTrigger = false;
    int slot = -1;  ///< Its place in the collision world while it is enabled.
};

/// Makes the colliders on and below its object moving ones: they get contacts with the triggers they touch, and, where
/// they are triggers themselves, with every collider they touch.
class KinematicBody : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};
