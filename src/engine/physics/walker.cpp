/*
 * Moves an upright capsule by sweeping it against the gathered obstacles and adding each stretch
 * it gets through to `travelled`. Obstacles come first, then LeaveOverlaps frees the capsule from
 * what it is stuck in, then Move makes the wanted motion. Every sweep goes through Probe, while
 * Slide and Walk decide how the rest of a motion turns at a contact. Stride tries a step where
 * Walk met a wall and puts the capsule back if that gains nothing. The collision flags gather
 * along the way.
 */
#include "engine/physics/walker.h"

using namespace Geometry;

namespace {

const Point Up{0, 1, 0};
/// What is grazed by less than this is not in the way: rounding must not make an obstacle of a seam.
constexpr double Graze = 5e-4;
constexpr double Negligible = 1e-6;
constexpr int MostDeflections = 6;

Point Level(Point vector) { return {vector.x, 0, vector.z}; }
Point AlongPlane(Point motion, Point normal) { return motion - normal * glm::dot(motion, normal); }

}  // namespace

Walker::Walker(const CharacterController& character, Capsule capsule)
    : start(capsule),
      stepOffset(character.StepOffset()),
      groundNormalY(std::cos(glm::radians(character.SlopeLimit())) - 1e-4) {}

void Walker::AddObstacle(const Volume& volume, const Bounds& reach) {
    for (const Convex& piece : volume.pieces) {
        // Keeps pointers into `pieces`, so that vector must not change while the walker is in use.
        // `reach` has to cover the whole move, as pieces outside it are never tested.
        if (BoundsOf(piece).Touches(reach)) obstacles.push_back({&piece, &volume});
    }
}

void Walker::LeaveOverlaps() {
    YieldToPushes();
    // Sunk into a floor beside a seam, it is only pushed from one box into the other.
    if (IsBuried(0)) {
        // From the middle of the lower end to the top of the capsule. If it is still buried after
        // being raised that far, it stays where it is.
        const double height = start.b.y - start.a.y + start.radius;
        double lift = 0;
        while (lift < height && IsBuried(lift)) lift += start.radius / 2;
        if (lift < height) {
            travelled.y += lift;
            YieldToPushes();
        }
    }
    // Contacts made while getting free are no part of the move that follows.
    flags = {};
}

bool Walker::IsBuried(double lift) const {
    const Point knees = start.a + travelled + Up * lift;
    return std::ranges::any_of(obstacles, [&](const Obstacle& obstacle) {
        return Separate({knees, knees, RayRadius}, *obstacle.shape).gap < 0;
    });
}

// Each push is a move like any other, so that what squeezes the capsule cannot press it through a floor or a wall.
void Walker::YieldToPushes() {
    for (int round = 0; round < MostDeflections; ++round) {
        const Point before = travelled;
        for (const Obstacle& obstacle : obstacles) {
            const Separation overlap = Separate(start.Moved(travelled), *obstacle.shape);
            if (overlap.gap > -2 * Graze) continue;
            // On ground the push goes straight up, so that the capsule does not creep downhill. At
            // a depth of 0.1 and a normal.y of 0.8 it rises 0.125, which is 0.1 along the normal.
            Slide((IsGround(overlap.normal) ? Up / overlap.normal.y : overlap.normal) * -overlap.gap);
        }
        if (glm::distance(before, travelled) < Graze) break;
    }
}

void Walker::Move(Point motion, bool wasGrounded) {
    const Point level = Level(motion);
    if (motion.y > 0) {
        Slide(Up * motion.y);
        Walk(level);
        return;
    }

    // Short strides meet a flight of stairs one step at a time, whatever the frame rate.
    const int strides = static_cast<int>(std::min(std::ceil(glm::length(level) / (start.radius / 3)), 32.0));
    bool onStep = false;
    for (int i = 0; i < strides; ++i) onStep = Stride(level / static_cast<double>(strides));
    // A step has already set the capsule down, so falling on top of that would be wrong.
    if (onStep || motion.y == 0) return;

    if (wasGrounded || flags.below) {
        // Going downhill, the ground falls away by at most this much, so looking that far below
        // keeps the capsule on the slope instead of in the air. At a limit of 45 degrees, 0.1
        // forward allows a drop of about 0.1. If no ground is found, it falls by motion.y alone.
        const double steepestDrop = glm::length(level) * std::tan(std::acos(groundNormalY));
        const std::optional<Hit> ground = Probe(Up * (motion.y - std::min(steepestDrop, start.radius)));
        if (ground && IsGround(ground->normal)) {
            travelled.y -= ground->distance;
            flags.below = true;
            return;
        }
    }
    flags.below = false;
    Slide(Up * motion.y);
}

std::optional<Walker::Hit> Walker::Probe(Point motion) const {
    const double length = glm::length(motion);
    // Too short to have a direction, which the division below needs.
    if (length < Negligible) return std::nullopt;
    const Point direction = motion / length;
    const Capsule capsule = start.Moved(travelled);
    std::optional<Hit> first;
    for (const Obstacle& obstacle : obstacles) {
        const std::optional<Impact> impact =
            Sweep(capsule, direction, first ? first->distance : length, *obstacle.shape);
        // A slightly thinner capsule must hit as well, or the contact is a mere graze, such as the
        // floor under a level move. It gets the full length, because it meets the same surface a
        // little later.
        if (!impact || !Sweep(capsule.Grown(-Graze), direction, length, *obstacle.shape)) continue;
        first = Hit{*impact, obstacle.volume};
    }
    return first;
}

std::optional<Walker::Hit> Walker::Advance(Point motion) {
    const std::optional<Hit> hit = Probe(motion);
    travelled += hit ? glm::normalize(motion) * hit->distance : motion;
    return hit;
}

void Walker::Slide(Point motion) {
    const Point wish = motion;
    Point previous;
    for (int i = 0; i < MostDeflections && glm::dot(motion, wish) > 0; ++i) {
        const std::optional<Hit> hit = Advance(motion);
        if (!hit) return;
        const Point normal = hit->normal;
        (IsGround(normal) ? flags.below : IsGround(-normal) ? flags.above : flags.sides) = true;
        // A purely vertical move ends on ground; turning it along the slope would make a standing
        // character slip.
        if (IsGround(normal) && Level(wish) == Point{}) return;

        // A motion of length 1 that is stopped at 0.4 has 0.6 left to turn.
        const Point rest = motion * (1 - hit->distance / glm::length(motion));
        motion = AlongPlane(rest, normal);
        // Following the new plane would lead back into the last one, so the motion takes the line
        // that both planes share. Parallel planes share none, and there it stops.
        if (glm::dot(motion, previous) < -Negligible) {
            const Point crease = glm::cross(previous, normal);
            if (glm::length(crease) < Negligible) return;
            motion = crease * glm::dot(rest, crease) / glm::dot(crease, crease);
        }
        previous = normal;
    }
}

bool Walker::Walk(Point motion) {
    const Point wish = motion;
    Point ground = Up, wall;
    for (int i = 0; i < MostDeflections && glm::dot(motion, wish) > 0; ++i) {
        // Adds just the rise that keeps the motion in the ground's plane. With the normal (-0.6,
        // 0.8, 0), a motion of 0.4 along x rises 0.24 / 0.8 = 0.3. Downhill adds nothing; Move
        // brings the capsule down afterwards.
        const Point sloped = motion + Up * std::max(0.0, -glm::dot(motion, ground) / ground.y);
        const std::optional<Hit> hit = Advance(sloped);
        if (!hit) break;
        motion *= 1 - hit->distance / glm::length(sloped);
        // Ground only changes the tilt of the next round, so a slope does not turn the level
        // motion aside.
        if (IsGround(hit->normal)) {
            ground = hit->normal;
            continue;
        }

        // Whatever is too steep counts as upright, so that pushing against it gains no height.
        flags.sides = true;
        // A flat underside has no level direction to slide along. Facing straight against the
        // motion cancels it.
        const bool isCeiling = glm::length(Level(hit->normal)) < Graze;
        const Point facing = glm::normalize(isCeiling ? -motion : Level(hit->normal));
        motion = AlongPlane(motion, facing);
        // Turned back into the previous wall, the capsule is in a corner and would only bounce
        // between the two.
        const bool isCornered = glm::dot(motion, wall) < -Negligible;
        wall = facing;
        if (isCornered) break;
    }
    return wall == Point{};
}

bool Walker::Stride(Point motion) {
    const Point from = travelled;
    if (Walk(motion) || stepOffset == 0) return false;

    // The step starts again from where the stride began, while the plain walk's result is kept for
    // comparison.
    const Point blocked = std::exchange(travelled, from);
    // A step must lead farther forward than walking into the obstacle did, or the capsule would
    // hop on the spot.
    if (StepOver(motion) && glm::dot(travelled - blocked, glm::normalize(motion)) > Negligible) {
        flags = {.below = true};
        return true;
    }
    travelled = blocked;
    return false;
}

bool Walker::StepOver(Point motion) {
    // Measured before the capsule is raised, because Footing looks just below where it stands now.
    // Standing at 0 with a step offset of 0.3, it may land as high as 0.301.
    const double highest = Footing() + stepOffset + 2 * Graze;
    const double base = travelled.y;
    Advance(Up * stepOffset);
    Walk(motion);
    const std::optional<Hit> landing = Advance(Up * (base - travelled.y));
    if (!landing || landing->point.y > highest) return false;
    // A volume that is low enough all over can be stepped on whatever its surface. A taller one,
    // such as a hillside, needs ground at the landing.
    return landing->volume->bounds.max.y <= highest || IsFoothold(*landing);
}

double Walker::Footing() const {
    const Point sag = Up * -8.0 * Graze;
    const std::optional<Hit> under = Probe(sag);
    if (!under) return Feet();
    if (IsGround(under->normal)) return under->point.y;

    // Lets a copy sink to find out whether the steep contact really holds the capsule. If it
    // neither reaches ground nor sinks by 2 * Graze, it is wedged.
    Walker sagging = *this;
    sagging.flags = {};
    sagging.Slide(sag);
    const bool isWedged = !sagging.flags.below && travelled.y - sagging.travelled.y < 2 * Graze;
    return isWedged ? under->point.y : Feet();
}

// On an edge the normal says nothing about the surface, so this looks down at the volume just beyond the edge.
bool Walker::IsFoothold(const Hit& hit) const {
    if (IsGround(hit.normal)) return true;
    // Starts 0.01 past the edge and 0.02 above the contact, then looks down to 0.02 below it. It
    // asks the whole volume, since the surface there may belong to another triangle.
    const Point above = hit.point - Level(hit.normal) * 0.01 + Up * 0.02;
    const std::optional<Impact> top = hit.volume->Cast({above, above, RayRadius}, -Up, 0.04);
    return top && IsGround(top->normal);
}
