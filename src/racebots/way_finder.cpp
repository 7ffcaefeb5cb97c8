/*
 * Works out how a runner gets from one place to another: by walking, or over crossings that the
 * mesh does not join. Between asks for a mesh path first. If that is missing, barred or too
 * roundabout, it walks from both ends towards each other and has OneCrossing bridge the gap with a
 * crouch, climb or jump, going piece by piece over ground in between where needed. Thrown handles
 * flights. An empty list means plain walking, while no value means no way was found. Nothing is
 * stored between calls.
 */
#include "racebots/way_finder.h"

#include "engine/navigation/nav_mesh_parts.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "framework/core/vector_extension.h"

namespace NPBot::WayFinder {

namespace {

using Kind = Crossing::Kind;
using Way = std::optional<std::vector<Crossing>>;

// Every mesh query here passes this same value, so a point that one query finds is also valid for
// the next.
constexpr NavAccess Access = NavAccess::Reserved;
// What blocks a body. Ladders and hazards are left out, and the searches that want them name those
// layers themselves.
constexpr LayerMask Solid{Layer::Default, Layer::Wall};
// Lengths are between the mesh's edges, which keep half a metre from the real ones.
constexpr float LongestJump = 7, ShortestJump = 2.2f, LongestStep = 2, LongestFlight = 24;
constexpr float HighestJump = 1.2f, HighestLedge = 4;
constexpr float PlainArc = 1.2f;  ///< The least that a runner's jump rises above the straight line.

float FlatDistance(Vector3 a, Vector3 b) { return glm::length(Math::Flat(b - a)); }

std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask layers = Solid) {
    return Physics::Raycast(from, to - from, glm::distance(from, to), layers, TriggerInteraction::Ignore);
}

/// As far as one gets straight towards `target`, which may lie on another level.
Vector3 WalkTowards(Vector3 from, Vector3 target) {
    // Without a hit the whole stretch is walkable, so the stop is right at the target's x and z.
    // It keeps the height of `from`, and Footing then settles it on the mesh.
    const Vector3 stop = NavMesh::Raycast(from, target, Access).value_or(Vector3{target.x, from.y, target.z});
    return Footing(stop).value_or(from);
}

/// Whether something that the mesh leaves out, such as a door, stands on the path.
bool IsBarred(const std::vector<Vector3>& corners) {
    for (size_t i = 1; i < corners.size(); ++i) {
        // The line runs one unit above the corners, clear of the floor. A hit counts only if the
        // collider sits under a NavMeshIgnore, so an ordinary wall does not bar the path. Fewer
        // than two corners are never barred.
        const auto hit = Linecast(corners[i - 1] + Math::Up, corners[i] + Math::Up);
        if (hit && hit->collider->Object().GetInParents<NavMeshIgnore>()) return true;
    }
    return false;
}

// Checks a parabola in twelve straight pieces. The term 4 * height * t * (1 - t) is zero at both
// ends and equals `height` at t = 0.5. The counter is a float so that i / Pieces is not an integer
// division.
bool IsArcClear(Vector3 start, Vector3 end, float height) {
    constexpr int Pieces = 12;
    const auto at = [&](float t) { return Math::Mix(start, end, t) + Math::Up * (4 * height * t * (1 - t)); };
    for (float i = 0; i < Pieces; ++i) {
        const Vector3 shin = Math::Up * 0.3f;
        if (Linecast(at(i / Pieces) + shin, at((i + 1) / Pieces) + shin)) return false;
    }
    return true;
}

// Tries arcs from the lowest up in steps of 0.25 and returns the first clear one, so the bonus is
// the smallest that works. With 0.4 to 2.5 it tries 0.4, 0.65 and so on up to 2.4.
std::optional<Crossing> Jump(Vector3 start, Vector3 end, float leastBonus, float mostBonus) {
    const Vector3 middle = Math::Mix(start, end, 0.5f) + Math::Up;
    const auto below = Linecast(middle, middle - Math::Up * 100.0f, {Layer::Default, Layer::Wall, Layer::Hazard});
    const bool isOverAbyss = FlatDistance(start, end) > 3 && below && below->collider->Object().Tag() == "DeadGround";
    for (float bonus = leastBonus; bonus <= mostBonus; bonus += 0.25f) {
        if (!IsArcClear(start, end, PlainArc + bonus)) continue;
        return Crossing{.start = start, .end = end, .bonusForce = bonus, .isOverAbyss = isOverAbyss};
    }
    return std::nullopt;
}

std::optional<Crossing> Climb(Vector3 start, Vector3 end) {
    const auto findFace = [&](float depth, LayerMask layers) {
        return Linecast({start.x, end.y - depth, start.z}, end - Math::Up * depth, layers);
    };
    const auto ladder = findFace(0.6f, {Layer::Ladder});
    const auto face = ladder ? ladder : findFace(0.25f, Solid);
    if (!face || (!ladder && end.y - start.y > HighestLedge)) return std::nullopt;
    const Vector3 inwards = Math::Normalized(Math::Flat(-face->normal));
    const Vector3 top = Vector3{face->point.x, end.y, face->point.z} + inwards * 0.25f;
    return Crossing{
        .kind = ladder ? Kind::Ladder : Kind::Ledge, .start = start, .end = end, .top = top, .inwards = inwards};
}

// A passage is low when the line is blocked at 1.65 but free at 0.5. There must also be ground
// within half a unit at every half step, or a gap under a beam would pass for a crouch.
bool IsLowPassage(Vector3 start, Vector3 end) {
    const auto isBlockedAt = [&](float height) {
        return !!Linecast(start + Math::Up * height, end + Math::Up * height);
    };
    if (!isBlockedAt(1.65f) || isBlockedAt(0.5f)) return false;
    for (float gone = 0; gone < FlatDistance(start, end); gone += 0.5f) {
        const Vector3 point = Math::MoveTowards(start, end, gone);
        if (!Linecast(point + Math::Up * 0.5f, point - Math::Up * 0.5f)) return false;
    }
    return true;
}

/// Over the first trap that lies on the straight line, if there is one.
std::optional<Crossing> Vault(Vector3 from, Vector3 to) {
    constexpr float Stride = 0.25f, Margin = 1.4f;
    const Vector3 direction = Math::Normalized(to - from);
    const float length = glm::distance(from, to);
    const auto isTrapAt = [&](float gone) {
        return !Physics::OverlapSphere(from + direction * gone + Math::Up * 0.3f, 0.25f, {Layer::Hazard}).empty();
    };
    // The search starts at Margin, which leaves room for the take-off. If the trap is sampled from
    // 2.9 and is over at 3.9, the jump goes from 1.5 to 5.3. Without a trap `first` passes
    // `length`, and the check below returns nothing.
    float first = Margin;
    while (first < length && !isTrapAt(first)) first += Stride;
    float last = first;
    while (last < length && isTrapAt(last)) last += Stride;
    if (last + Margin > length || last - first + 2 * Margin > LongestJump) return std::nullopt;

    std::optional<Crossing> vault = Jump(WalkTowards(from, from + direction * (first - Margin)),
                                         WalkTowards(to, from + direction * (last + Margin)), 0.25f, 1);
    if (vault) vault->kind = Kind::Vault;
    return vault;
}

/// The first ground on the straight line, for a way that takes more than one ledge or drop.
std::optional<Vector3> GroundBetween(Vector3 start, Vector3 end) {
    const Vector3 direction = Math::Normalized(Math::Flat(end - start));
    for (float gone = 1; gone < FlatDistance(start, end) - 0.5f; gone += 0.25f) {
        const Vector3 point = Math::Flat(start + direction * gone);
        // The ray starts above the higher end and stops below the lower one, so it meets ground at
        // any height between them.
        const auto hit = Linecast(point + Math::Up * (std::max(start.y, end.y) + LongestStep),
                                  point + Math::Up * (std::min(start.y, end.y) - LongestStep));
        if (const auto ground = hit ? NavMesh::SamplePosition(hit->point, 0.2f, Access) : std::nullopt) return ground;
    }
    return std::nullopt;
}

// Picks the crossing by rise: a low passage first, then a climb above HighestJump, else a jump.
// Both ends may be moved along the mesh to give the crossing enough length.
Way OneCrossing(Vector3 from, Vector3 start, Vector3 end, Vector3 to) {
    const float rise = end.y - start.y;
    const Vector3 direction = Math::Normalized(Math::Flat(to - from));
    // Reads `start` and `end` by reference, so a call after `start` has moved back measures the
    // longer gap. A gap of 0.4 is 1.2 short of 1.6.
    const auto shortfall = [&](float length) { return std::max(0.0f, length - glm::dot(end - start, direction)); };
    std::optional<Crossing> crossing;
    if (IsLowPassage(start, end)) {
        crossing = {.kind = Kind::Crouch, .start = start, .end = end};
    } else if (rise > HighestJump) {
        start = WalkTowards(from, start - direction * shortfall(rise > HighestLedge ? 1 : 1.6f));
        crossing = Climb(start, end);
    } else {
        if (rise > 0) start = WalkTowards(from, start - direction * shortfall(ShortestJump));
        // A drop needs more length: at a rise of -2 the jump should span 3, so a gap of 1 asks for
        // 2 more. The cap keeps the landing from going past `to`.
        const float overshoot = std::min(shortfall(ShortestJump - rise * 0.4f), FlatDistance(end, to));
        end = WalkTowards(end, end + direction * overshoot);
        crossing = Jump(start, end, std::max(0.0f, -rise * 0.2f), std::max(0.0f, -rise * 0.5f) + 1.5f);
    }
    if (!crossing || IsBarred({from, start}) || IsBarred({end, to})) return std::nullopt;
    // A fall carries further: a drop of 5 allows 10 instead of 7.
    if (crossing->kind != Kind::Crouch && FlatDistance(start, end) > LongestJump + std::max(0.0f, -rise) * 0.6f)
        return std::nullopt;
    return std::vector{*crossing};
}

}  // namespace

std::optional<Vector3> Footing(Vector3 position) { return NavMesh::SamplePosition(position, 1.5f, Access); }

// A walk may be up to 1.3 times the straight distance plus 2, so 15 for places 10 apart. Anything
// longer is weighed against a crossing first.
Way Between(Vector3 from, Vector3 to, bool withJump) {
    const NavMeshPath path = NavMesh::CalculatePath(from, to, Access);
    const float longestWalk = glm::distance(from, to) * 1.3f + 2;
    const bool canWalk = path.status == NavMeshPathStatus::Complete && !IsBarred(path.corners);
    if (canWalk && LumoExtension::Vector3Extension::TotalDistance(path.corners) < longestWalk) {
        const std::optional<Crossing> vault = withJump ? Vault(from, to) : std::nullopt;
        return vault ? std::vector{*vault} : std::vector<Crossing>{};
    }

    const Vector3 start = WalkTowards(from, to), end = WalkTowards(to, from);
    const Way direct = OneCrossing(from, start, end, to);
    const bool isAhead = glm::dot(Math::Flat(end - start), to - from) > 0;
    // Even when a direct crossing exists, a gap above LongestStep is first tried in pieces if no
    // jump was asked for.
    if (isAhead && (!direct || (!withJump && FlatDistance(start, end) > LongestStep))) {
        if (const auto ground = GroundBetween(start, end);
            ground && FlatDistance(*ground, to) < FlatDistance(from, to) - 0.5f) {
            // The ground must be at least 0.5 nearer to `to`, so each recursion makes headway and
            // the splitting ends.
            Way first = OneCrossing(from, start, *ground, *ground);
            if (const Way rest = first ? Between(*ground, to, false) : std::nullopt) {
                first->insert(first->end(), rest->begin(), rest->end());
                return first;
            }
        }
    }
    // If no crossing was found but the long walk is possible, the walk is the answer.
    // `std::in_place` makes an empty list that is present, where `{}` would mean no way.
    return direct || !canWalk ? direct : Way{std::in_place};
}

// The landing is one unit in from the mesh edge that faces the spring. A rise of 5 tries bonuses
// from 3.5 to 14.
Way Thrown(Vector3 from, Vector3 to) {
    const Vector3 end = Math::MoveTowards(WalkTowards(to, from), to, 1.0f);
    const float rise = std::max(0.0f, end.y - from.y);
    std::optional<Crossing> flight = Jump(from, end, 2 + rise * 0.3f, 4 + rise * 2);
    if (!flight || FlatDistance(from, end) > LongestFlight) return std::nullopt;
    flight->isOverAbyss = false;
    return std::vector{*flight};
}

}  // namespace NPBot::WayFinder
