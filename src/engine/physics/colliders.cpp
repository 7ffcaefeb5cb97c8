/*
 * Turns the sizes of the simple colliders into world volumes of one piece each. Boxes stay boxes,
 * while spheres and capsules both become a Capsule, so the geometry code needs no case for
 * spheres.
 */
#include "engine/physics/colliders.h"

#include "engine/content/fields.h"
#include "engine/physics/volume.h"
#include "engine/scene/scene_object.h"

using namespace Geometry;

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("size", &BoxCollider::size).AtLeast(0);
}

Volume BoxCollider::WorldVolume() const { return Volume{{BoxOn(Object(), Center(), size)}}; }

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("radius", &SphereCollider::radius).Positive();
}

Volume SphereCollider::WorldVolume() const {
    const Vector3 scale = glm::abs(Object().WorldScale());
    const Point middle = Object().TransformPoint(Center());
    // A sphere is a capsule whose ends coincide. Radius 0.5 under a scale of (1, -2, 3) gives 0.5
    // * 3 = 1.5.
    return Volume{{Capsule{middle, middle, radius * std::max({scale.x, scale.y, scale.z})}}};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("radius", &CapsuleCollider::radius).Positive();
    fields.Add("height", &CapsuleCollider::height).Positive();
}

Volume CapsuleCollider::WorldVolume() const { return VolumeAround(Object().TransformPoint(Center()), Object().Up()); }

Volume CapsuleCollider::VolumeAround(Vector3 middle, Vector3 axis) const {
    const Vector3 scale = glm::abs(Object().WorldScale());
    const double worldRadius = radius * std::max(scale.x, scale.z);
    // Height 2 and radius 0.5 put the ends 2 / 2 - 0.5 = 0.5 from the middle. A height below twice
    // the radius would give a negative length, so it is held at 0 and leaves a sphere.
    const Point toEnd = Point{axis} * std::max(0.0, height * scale.y / 2 - worldRadius);
    return Volume{{Capsule{Point{middle} - toEnd, Point{middle} + toEnd, worldRadius}}};
}
