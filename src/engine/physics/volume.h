#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "engine/physics/bounds.h"

class SceneObject;

/// Exact tests between simple shapes in world space. They work in double precision, so that a normal is as good on a
/// huge, thin floor far from the origin as on a crate beside it.
namespace Geometry {

using Point = glm::dvec3;

/// All that lies within `radius` of a segment. A sphere has both ends in one place.
struct Capsule {
    Point a, b;
    double radius = 0;

    Capsule Moved(Point offset) const { return {a + offset, b + offset, radius}; }
    Capsule Grown(double margin) const { return {a, b, radius + margin}; }
};

struct Box {
    Point center;
    glm::dmat3 axes;
    Point half;
};

struct Triangle {
    Point a, b, c;

    /// Points out of the volume, and is twice as long as the triangle is large.
    Point Normal() const { return glm::cross(b - a, c - a); }
};

using Convex = std::variant<Capsule, Box, Triangle>;

/// How a capsule stands to a shape.
struct Separation {
    double gap = 0;  ///< Negative when they overlap.
    Point normal;    ///< The way in which the capsule gets clear soonest.
    Point point;     ///< On the shape.
};

struct Impact {
    double distance = 0;
    Point normal;
    Point point;
};

/// A ray is a sphere this small.
inline constexpr double RayRadius = 1e-6;

Separation Separate(const Capsule& capsule, const Convex& shape);
/// Where a capsule that goes along a unit direction first touches the shape. One that overlaps it already hits at once,
/// unless it is on its way out.
std::optional<Impact> Sweep(const Capsule& capsule, Point direction, double distance, const Convex& shape);

/// A box given in an object's own space.
Box BoxOn(const SceneObject& object, Vector3 center, Vector3 size);
Bounds BoundsOf(const Convex& shape);
/// Round shapes come out as coarse ones.
std::vector<Triangle> Triangulate(const Convex& shape);

}  // namespace Geometry

/// What a collider takes up in the world: one convex shape, or the triangles of a mesh.
struct Volume {
    Volume() = default;
    explicit Volume(std::vector<Geometry::Convex> shapes);

    bool Overlaps(const Geometry::Capsule& capsule) const;
    bool Overlaps(const Volume& other) const;
    /// Misses when the capsule starts in the volume.
    std::optional<Geometry::Impact> Cast(const Geometry::Capsule& capsule, Geometry::Point direction,
                                         double distance) const;

    std::vector<Geometry::Convex> pieces;
    Bounds bounds;
};
