/*
 * Measures convex shapes and answers overlap and sweep questions for volumes built from them.
 * Bounds serve as a cheap sieve, and only pieces that pass it reach the exact capsule tests,
 * Separate and Sweep. Two volumes without a capsule are compared by cutting shapes into triangles
 * and testing the edges as hair-thin capsules, so the same exact test serves there too.
 */
#include "engine/physics/volume.h"

#include "engine/scene/scene_object.h"

namespace Geometry {
namespace {

Bounds Around(const Capsule& capsule) {
    return {glm::min(capsule.a, capsule.b) - capsule.radius, glm::max(capsule.a, capsule.b) + capsule.radius};
}

// Each world axis gathers what all three box axes add to it. A box of half size 1 turned 45
// degrees about y reaches 0.707 + 0.707 = 1.414 along x.
Bounds Around(const Box& box) {
    const Point reach = glm::dmat3{glm::abs(box.axes[0]), glm::abs(box.axes[1]), glm::abs(box.axes[2])} * box.half;
    return {box.center - reach, box.center + reach};
}

Bounds Around(const Triangle& t) { return {glm::min(t.a, glm::min(t.b, t.c)), glm::max(t.a, glm::max(t.b, t.c))}; }

void AddQuad(std::vector<Triangle>& faces, Point a, Point b, Point c, Point d) {
    faces.push_back({a, b, c});
    faces.push_back({a, c, d});
}

std::vector<Triangle> Faces(const Triangle& triangle) { return {triangle}; }

std::vector<Triangle> Faces(const Box& box) {
    std::vector<Triangle> faces;
    const auto reach = [&](int axis) { return box.axes[axis % 3] * box.half[axis % 3]; };
    for (int axis = 0; axis < 3; ++axis) {
        for (const double side : {1.0, -1.0}) {
            // `side` flips u together with the middle, which keeps the corner order such that the
            // normal points outwards on both opposite faces. Flipping the middle alone would turn
            // three faces inside out.
            const Point middle = box.center + reach(axis) * side, u = reach(axis + 1) * side, v = reach(axis + 2);
            AddQuad(faces, middle - u - v, middle + u - v, middle + u + v, middle - u + v);
        }
    }
    return faces;
}

std::vector<Triangle> Faces(const Capsule& capsule) {
    constexpr int Sides = 12, RingsPerEnd = 4;
    const Point axis = capsule.a == capsule.b ? Point{0, 1, 0} : glm::normalize(capsule.b - capsule.a);
    // The helper vector must not be parallel to the axis, or the cross product would vanish.
    const Point u = glm::normalize(glm::cross(axis, std::abs(axis.x) < 0.9 ? Point{1, 0, 0} : Point{0, 1, 0}));
    const Point v = glm::cross(axis, u);
    // Rings 0 to 3 climb from the pole at `a` to its equator, rings 4 to 7 from the equator at `b`
    // to its pole. Ring 3 gives 3 / 3 - 1 = 0 and ring 4 gives (4 - 1) / 3 - 1 = 0, so the band
    // between them is the straight wall.
    const auto corner = [&](int ring, int side) {
        const bool upper = ring >= RingsPerEnd;
        const double pitch = Math::Pi / 2.0 * ((ring - upper) / (RingsPerEnd - 1.0) - 1);
        const double yaw = 2.0 * Math::Pi * side / Sides;
        const Point outward = (u * std::cos(yaw) + v * std::sin(yaw)) * std::cos(pitch) + axis * std::sin(pitch);
        return (upper ? capsule.b : capsule.a) + outward * capsule.radius;
    };
    std::vector<Triangle> faces;
    for (int ring = 0; ring + 1 < 2 * RingsPerEnd; ++ring) {
        for (int side = 0; side < Sides; ++side) {
            AddQuad(faces, corner(ring, side), corner(ring, side + 1), corner(ring + 1, side + 1),
                    corner(ring + 1, side));
        }
    }
    return faces;
}

bool AnEdgeTouches(const Convex& shape, const Volume& volume) {
    return std::ranges::any_of(Triangulate(shape), [&](const Triangle& face) {
        return volume.Overlaps({face.a, face.b, RayRadius}) || volume.Overlaps({face.b, face.c, RayRadius}) ||
               volume.Overlaps({face.c, face.a, RayRadius});
    });
}

}  // namespace

Box BoxOn(const SceneObject& object, Vector3 center, Vector3 size) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat{object.Rotation()}));
    // A mirrored object has a negative scale, but half sizes must stay positive for the bounds and
    // the face order to hold.
    return {object.TransformPoint(center), axes, glm::abs(size * object.WorldScale()) * 0.5f};
}

Bounds BoundsOf(const Convex& shape) {
    return std::visit([](const auto& known) { return Around(known); }, shape);
}

std::vector<Triangle> Triangulate(const Convex& shape) {
    return std::visit([](const auto& known) { return Faces(known); }, shape);
}

}  // namespace Geometry

using namespace Geometry;

Volume::Volume(std::vector<Convex> shapes) : pieces(std::move(shapes)) {
    // Seeds the bounds with a piece, so that their default value takes no part in the result.
    if (!pieces.empty()) bounds = BoundsOf(pieces.front());
    for (const Convex& piece : pieces) bounds = bounds.Joined(BoundsOf(piece));
}

bool Volume::Overlaps(const Capsule& capsule) const {
    const Bounds reach = BoundsOf(capsule);
    return std::ranges::any_of(pieces, [&](const Convex& piece) {
        return BoundsOf(piece).Touches(reach) && Separate(capsule, piece).gap < 0;
    });
}

bool Volume::Overlaps(const Volume& other) const {
    if (pieces.empty() || other.pieces.empty()) return false;
    // Looking at the first piece is enough, since a capsule is a volume's only piece.
    if (const auto* round = std::get_if<Capsule>(&pieces.front())) return other.Overlaps(*round);
    if (const auto* round = std::get_if<Capsule>(&other.pieces.front())) return Overlaps(*round);
    // Both directions are needed: when a small box lies inside a large one, only the small one's
    // edges touch the other.
    return std::ranges::any_of(pieces, [&](const Convex& piece) { return AnEdgeTouches(piece, other); }) ||
           std::ranges::any_of(other.pieces, [&](const Convex& piece) { return AnEdgeTouches(piece, *this); });
}

std::optional<Impact> Volume::Cast(const Capsule& capsule, Point direction, double distance) const {
    if (Overlaps(capsule)) return std::nullopt;
    const Bounds reach = BoundsOf(capsule).Joined(BoundsOf(capsule.Moved(direction * distance)));
    std::optional<Impact> first;
    for (const Convex& piece : pieces) {
        if (!BoundsOf(piece).Touches(reach)) continue;
        // The nearest hit so far shortens the sweep, so farther pieces drop out whatever their
        // order.
        const std::optional<Impact> impact = Sweep(capsule, direction, first ? first->distance : distance, piece);
        const auto* face = std::get_if<Triangle>(&piece);
        // A triangle blocks from its front only. A hit from behind is dropped without touching
        // `first`, so a front face farther on can still count.
        const bool fromInside = impact && face && glm::dot(face->Normal(), impact->normal) < 0;
        if (impact && !fromInside) first = impact;
    }
    return first;
}
