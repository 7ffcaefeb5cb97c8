#pragma once

#include "engine/physics/collider.h"

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { Change(size, value); }
    Volume WorldVolume() const override;

private:
    Vector3 size{1};
};

/// Stays round under an uneven scale, of which it takes the largest.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    Volume WorldVolume() const override;

private:
    float radius = 0.5f;
};

/// Lies along its object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }
    Volume WorldVolume() const override;

protected:
    Volume VolumeAround(Vector3 middle, Vector3 axis) const;

private:
    float radius = 0.5f;
    float height = 2;
};
