/*
 * Measures how far a capsule is from another capsule, a box or a triangle, and from that how far
 * it can travel before it touches one. Each measurement gives a gap, negative when they overlap, a
 * normal from the shape towards the capsule and a point on the shape. Segments are compared first
 * and radii subtracted after; where a segment reaches into the shape, a way out is chosen instead.
 * Sweep repeats the measurement along the path.
 */
#include <limits>

#include "engine/physics/volume.h"

namespace Geometry {
namespace {

constexpr double Tiny = 1e-12;

/// The nearest points of a capsule's segment and of something else.
struct Nearest {
    Point own, other;

    double SqrDistance() const { return glm::dot(own - other, own - other); }
};

// Finds the best place on the first segment as if both were endless lines, clamps it, then fits
// the second segment to it and the first to that. For (0,0,0)-(4,0,0) and (1,3,0)-(1,1,0) the
// guess is 16 / 64 = 0.25, t is 6 / 4, clamped to 1, and the points are (1,0,0) and (1,1,0).
Nearest BetweenSegments(Point a, Point b, Point c, Point d) {
    const Point u = b - a, v = d - c, w = a - c;
    const double uu = glm::dot(u, u), uv = glm::dot(u, v), vv = glm::dot(v, v);
    const double uw = glm::dot(u, w), vw = glm::dot(v, w);
    // A segment of no length, as a sphere has, or parallel segments give a divisor near 0; any
    // share is as good then, so 0 is taken.
    const auto share = [](double part, double whole) { return whole > Tiny ? std::clamp(part / whole, 0.0, 1.0) : 0; };
    const double guess = share(uv * vw - vv * uw, uu * vv - uv * uv);
    const double t = share(uv * guess + vw, vv);
    return {a + u * share(uv * t - uw, uu), c + v * t};
}

/// For a segment that is clear of the shape's core.
Separation Apart(const Nearest& nearest, double ownRadius, double otherRadius = 0) {
    const double distance = std::sqrt(nearest.SqrDistance());
    // Points that coincide have no direction between them, so the x axis stands in to keep the
    // normal at length 1.
    const Point normal = distance > Tiny ? (nearest.own - nearest.other) / distance : Point{1, 0, 0};
    return {distance - ownRadius - otherRadius, normal, nearest.other + normal * otherRadius};
}

Separation From(const Capsule& capsule, const Capsule& other) {
    return Apart(BetweenSegments(capsule.a, capsule.b, other.a, other.b), capsule.radius, other.radius);
}

/// In the box's own space. The slope of the squared distance along the segment only rises, and is linear between the
/// places where the segment crosses a face's plane, so its zero is found exactly.
Nearest NearestToBox(Point a, Point b, Point half) {
    const Point along = b - a;
    const auto at = [&](double t) { return Nearest{a + along * t, glm::clamp(a + along * t, -half, half)}; };
    const auto slope = [&](double t) {
        const Nearest nearest = at(t);
        return glm::dot(nearest.own - nearest.other, along);
    };
    double low = 0, high = 1;
    // Also the way out for a segment of no length, whose slope is 0 everywhere.
    if (slope(low) >= 0) return at(low);
    if (slope(high) <= 0) return at(high);
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) continue;
        for (const double face : {-half[axis], half[axis]}) {
            const double t = (face - a[axis]) / along[axis];
            // The slope stays negative at low and not negative at high, so the division at the end
            // is never by 0. From (0,3,0) to (3,0,0) with half 1, the faces at t = 1/3 and 2/3
            // have slopes -3 and 3, which gives t = 0.5 and the corner (1,1,0).
            if (t > low && t < high) (slope(t) < 0 ? low : high) = t;
        }
    }
    return at(low + (high - low) * slope(low) / (slope(low) - slope(high)));
}

/// In the box's own space, for a segment that reaches into it.
Separation OutThroughNearestFace(Point a, Point b, double radius, Point half) {
    Separation best{std::numeric_limits<double>::lowest()};
    for (int axis = 0; axis < 3; ++axis) {
        for (const double side : {1.0, -1.0}) {
            // The end that lies farthest back from this face decides how far the whole capsule has
            // to go.
            const Point deepest = a[axis] * side < b[axis] * side ? a : b;
            const double gap = deepest[axis] * side - half[axis] - radius;
            // The greatest gap is the shortest way out. With half 1, radius 0.5 and a sphere at x
            // = 0.8, the +x face gives 0.8 - 1 - 0.5 = -0.7 and wins over -1.5 for y and z.
            if (gap <= best.gap) continue;
            best = {gap, {}, glm::clamp(deepest, -half, half)};
            best.normal[axis] = side;
            best.point[axis] = half[axis] * side;
        }
    }
    return best;
}

Separation From(const Capsule& capsule, const Box& box) {
    // A vector times the matrix multiplies by its transpose, which undoes the rotation as long as
    // the axes are perpendicular and of length 1.
    const Point a = (capsule.a - box.center) * box.axes, b = (capsule.b - box.center) * box.axes;
    const Nearest nearest = NearestToBox(a, b, box.half);
    const Separation local = nearest.SqrDistance() > Tiny * Tiny
                                 ? Apart(nearest, capsule.radius)
                                 : OutThroughNearestFace(a, b, capsule.radius, box.half);
    return {local.gap, box.axes * local.normal, box.center + box.axes * local.point};
}

Separation From(const Capsule& capsule, const Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    const Point normal = glm::normalize(triangle.Normal());
    const auto isOverFace = [&](Point p) {
        return glm::dot(glm::cross(b - a, p - a), normal) >= 0 && glm::dot(glm::cross(c - b, p - b), normal) >= 0 &&
               glm::dot(glm::cross(a - c, p - c), normal) >= 0;
    };

    const double heightA = glm::dot(capsule.a - a, normal), heightB = glm::dot(capsule.b - a, normal);
    // The segment pierces the plane. Inside the face it is pushed out to the front, so the winding
    // matters: heights 2 and -1 with radius 0.5 cross at 2/3 of the way and give a gap of -1.5.
    if (heightA * heightB < 0) {
        const Point crossing = glm::mix(capsule.a, capsule.b, heightA / (heightA - heightB));
        if (isOverFace(crossing)) return {std::min(heightA, heightB) - capsule.radius, normal, crossing};
    }

    // Without a crossing, the nearest point lies on an edge or straight below an end of the
    // segment, so these five candidates are enough. The normal may then point to the back of the
    // face.
    Nearest best = BetweenSegments(capsule.a, capsule.b, a, b);
    const auto consider = [&](const Nearest& next) {
        if (next.SqrDistance() < best.SqrDistance()) best = next;
    };
    consider(BetweenSegments(capsule.a, capsule.b, b, c));
    consider(BetweenSegments(capsule.a, capsule.b, c, a));
    if (isOverFace(capsule.a)) consider({capsule.a, capsule.a - normal * heightA});
    if (isOverFace(capsule.b)) consider({capsule.b, capsule.b - normal * heightB});
    return Apart(best, capsule.radius);
}

}  // namespace

Separation Separate(const Capsule& capsule, const Convex& shape) {
    return std::visit([&](const auto& known) { return From(capsule, known); }, shape);
}

// The gap is a convex function of the distance gone, so Newton's method never overshoots, and meets a face in one step.
std::optional<Impact> Sweep(const Capsule& capsule, Point direction, double distance, const Convex& shape) {
    constexpr int MostSteps = 40;
    constexpr double Touching = 1e-8, Parallel = 1e-6;
    double gone = 0;
    for (int step = 0; step < MostSteps; ++step) {
        const Separation now = Separate(capsule.Moved(direction * gone), shape);
        const double closing = -glm::dot(direction, now.normal);
        // Tested before the gap, so a capsule that touches a surface can slide along it or leave
        // it without a hit. The gap cannot shrink again once it has stopped shrinking.
        if (closing < Parallel) break;
        if (now.gap < Touching) return Impact{gone, now.normal, now.point};
        // The direction must have length 1 for this to be a distance. A gap of 3 approached with a
        // closing of 0.5 needs 6.
        gone += now.gap / closing;
        if (gone > distance) break;
    }
    return std::nullopt;
}

}  // namespace Geometry
