/*
 * Moves an object along the path that its `PathFollower` plans. Each frame `Step` either carries
 * the object over a link, or has `Walk` choose a velocity, move the follower along the mesh and
 * copy its position to the object. The follower exists only while the agent is on, so calls from
 * outside test for it. `knownPosition` ties the two positions together: `MoveObject` writes it,
 * and `Follower()` compares it with the object to notice moves made by others.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/path_follower.h"
#include "engine/scene/scene_object.h"

namespace {

/// Nearer than this counts as being there.
constexpr float Precision = 0.02f;
/// A link is taken from this near its start.
constexpr float LinkReach = 0.25f;
/// How fast a sideways drift dies away, per second.
constexpr float Grip = 10;
constexpr int FramesBetweenShortcuts = 8;

}  // namespace

void NavMeshAgent::Describe(Fields<NavMeshAgent>& fields) {
    fields.Add("speed", &NavMeshAgent::speed).Positive();
    fields.Add("acceleration", &NavMeshAgent::acceleration).Positive();
    fields.Add("angularSpeed", &NavMeshAgent::angularSpeed).AtLeast(0);
    fields.Add("stoppingDistance", &NavMeshAgent::stoppingDistance).AtLeast(0);
    fields.Add("radius", &NavMeshAgent::radius).Positive();
    fields.Add("avoidance", &NavMeshAgent::avoidance);
    fields.Add("avoidancePriority", &NavMeshAgent::avoidancePriority).AtLeast(0);
    fields.Add("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink);
    fields.Add("updateRotation", &NavMeshAgent::updateRotation);
    fields.Add("access", &NavMeshAgent::access);
}

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::SetDestination(Vector3 target) {
    // The squared length is infinite or NaN as soon as one coordinate is, so one test covers all
    // three.
    if (!follower || !std::isfinite(Math::SqrLength(target))) return false;
    Follower().SetDestination(target, IsOnOffMeshLink());
    return true;
}

Vector3 NavMeshAgent::Destination() const {
    return follower ? Follower().Destination().value_or(Object().Position()) : Object().Position();
}

void NavMeshAgent::ResetPath() {
    if (follower) follower->SetDestination(std::nullopt, true);
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (follower) {
        link.reset();
        ResetPath();
        follower->Place(position);
        // The object goes where the follower has settled, so that the next `Follower()` call does
        // not take this for a move by somebody else.
        position = follower->Position();
    }
    MoveObject(position);
    return IsOnNavMesh();
}

bool NavMeshAgent::IsOnNavMesh() const { return follower && Follower().IsPlaced(); }

NavMeshPathStatus NavMeshAgent::PathStatus() const {
    return follower ? Follower().Status() : NavMeshPathStatus::Invalid;
}

std::vector<Vector3> NavMeshAgent::Corners() const {
    if (!follower) return {};
    std::vector<Vector3> corners = Follower().Corners();
    // On a link the object's own position goes in front, so `RemainingDistance` also counts the
    // stretch from there to the follower's first corner.
    if (link) corners.insert(corners.begin(), Object().Position());
    return corners;
}

// Corners at (0, 0, 0), (3, 0, 0) and (3, 0, 4) give 3 + 4 = 7. Fewer than two corners give 0, so
// 0 alone does not tell an agent that has arrived from one without a path.
float NavMeshAgent::RemainingDistance() const {
    const std::vector<Vector3> corners = Corners();
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!link) return;
    // The link is cleared before `IsOnNavMesh` is asked, since `Follower()` does not catch up with
    // the mesh while there is one.
    MoveObject(std::exchange(link, std::nullopt)->endPos);
    if (IsOnNavMesh()) TurnToNextLeg();
}

void NavMeshAgent::OnEnable() {
    follower = std::make_unique<PathFollower>(access);
    Subsystem<Crowd>().Add(*this);
}

void NavMeshAgent::OnDisable() {
    Subsystem<Crowd>().Remove(*this);
    follower.reset();
    link.reset();
    velocity = {};
}

PathFollower& NavMeshAgent::Follower() const {
    // On a link the object may be anywhere between the two ends, so the follower is left alone
    // until the link is done. Otherwise shifts up to `Precision` are ignored, but they add up,
    // because `knownPosition` stays as it was until the follower is placed again or the agent
    // moves itself.
    if (!link && (!follower->IsCurrent() || glm::distance(Object().Position(), knownPosition) > Precision)) {
        knownPosition = Object().Position();
        follower->Place(knownPosition);
    }
    return *follower;
}

void NavMeshAgent::Step(float seconds) {
    if (link) {
        if (!autoTraverseOffMeshLink || isStopped) return;
        const Vector3 next = Math::MoveTowards(Object().Position(), link->endPos, speed * seconds);
        // Only the level part counts: a link that goes 3 across and 4 down, taken at speed 5,
        // gives a velocity of 3. A vertical link gives none, and `Face` then keeps the rotation.
        velocity = Math::Flat(Math::Normalized(link->endPos - link->startPos)) * speed;
        MoveObject(next);
        Face(velocity, seconds);
        if (next == link->endPos) CompleteOffMeshLink();
    } else if (IsOnNavMesh()) {
        // `IsOnNavMesh` has just gone through `Follower()`, so `Walk` and what it calls can use
        // `follower` directly.
        Walk(seconds);
    } else {
        velocity = {};
    }
}

void NavMeshAgent::Walk(float seconds) {
    // The instance id spreads this work over the frames: an agent with id 3 looks for shortcuts in
    // frames 5, 13, 21 and so on.
    if (!follower->hasArrived && (Time::FrameCount() + InstanceId()) % FramesBetweenShortcuts == 0) follower->Shorten();
    const auto leg = follower->NextLeg();
    if (!leg || isStopped) {
        // Without a leg the path is at its end, unless it is invalid, which is also the status of
        // an agent with no destination.
        if (!leg && follower->Status() != NavMeshPathStatus::Invalid) follower->hasArrived = true;
        return Stand(seconds);
    }

    auto& crowd = Subsystem<Crowd>();
    const float room = leg->remaining - stoppingDistance;
    // Once jostled off its place it waits until that is free again.
    if (room < Precision || (follower->hasArrived && crowd.IsTaken(*this, leg->corner))) {
        follower->hasArrived = true;
        return Stand(seconds);
    }
    follower->hasArrived = false;

    const Vector3 toCorner = Math::Flat(leg->corner - follower->Position());
    const float distance = glm::length(toCorner);
    // A fast agent could step past the start of the link, so the reach grows to what it covers in
    // a frame: at speed 3.5 and 0.1 s that is 0.35 rather than 0.25.
    if (leg->link && distance <= std::max(LinkReach, glm::length(velocity) * seconds)) {
        link = follower->Cross(leg->link);
        if (link) return MoveObject(link->startPos);
    }

    // The highest speed from which it can still brake within the room left: with acceleration 8
    // and 0.25 to go, the root of 2 * 8 * 0.25, which is 2.
    Vector3 wish = Math::Normalized(toCorner) * std::min(speed, std::sqrt(2 * acceleration * room));
    // Close to a link or to the end, swerving would only make it circle.
    if (avoidance && (leg->link ? distance : room) > 2 * radius) wish = crowd.Avoid(*this, wish);

    // When the wish is zero there is no heading, so the whole velocity counts as drift and dies
    // away with the grip.
    const Vector3 heading = Math::Normalized(wish);
    const float forward = glm::dot(velocity, heading);
    // Drift fades faster near a corner, or the agent would circle it: at speed 3.5 and distance
    // 0.5 the grip is 3 * 3.5 / 0.5 = 21 instead of 10.
    const float grip = std::max(Grip, 3 * glm::length(velocity) / std::max(distance, Precision));
    const Vector3 drift = (velocity - heading * forward) * std::max(0.0f, 1 - grip * seconds);
    const float pace =
        forward + std::clamp(glm::length(wish) - forward, -acceleration * seconds, acceleration * seconds);
    // The cap keeps one long frame from carrying it past its stopping point: with 0.05 of room and
    // a frame of 0.1 s, the pace is at most 0.5.
    velocity = heading * std::min(pace, room / seconds) + drift;

    float secondsLeft = seconds;
    // It turns at a corner rather than overshoot it, however long the frame is.
    if (glm::dot(velocity * seconds, toCorner) > distance * distance) {
        follower->Move(toCorner);
        // At speed 4 a corner 0.1 away takes 0.025 s of a 0.1 s frame, and 0.075 s remain for the
        // next leg. The test above holds only if the step is longer than the distance, so the
        // speed is not zero here and some time is left.
        secondsLeft -= distance / glm::length(velocity);
        TurnToNextLeg();
    }
    follower->Move(velocity * secondsLeft);
    MoveObject(follower->Position());
    Face(heading, seconds);
}

void NavMeshAgent::TurnToNextLeg() {
    const auto leg = follower->NextLeg();
    velocity =
        leg ? Math::Normalized(Math::Flat(leg->corner - follower->Position())) * glm::length(velocity) : Vector3{};
}

void NavMeshAgent::Stand(float seconds) {
    // One that has arrived stops dead, so that only jostling can move it; one that was halted on
    // its way brakes.
    velocity = follower->hasArrived ? Vector3{} : Math::MoveTowards(velocity, {}, acceleration * seconds);
    const Vector3 motion = velocity + (avoidance ? Subsystem<Crowd>().Jostle(*this) : Vector3{});
    if (motion != Vector3{}) follower->Move(motion * seconds);
    // The object is written only if the follower is elsewhere, so an idle agent does not touch it.
    if (follower->Position() != knownPosition) MoveObject(follower->Position());
}

void NavMeshAgent::Face(Vector3 direction, float seconds) {
    if (!updateRotation || Math::Normalized(direction) == Vector3{}) return;
    Object().SetRotation(
        Math::RotateTowards(Object().Rotation(), Math::LookRotation(direction), angularSpeed * seconds));
}

// The agent's own moves must go through here. With `SetPosition` alone, `Follower()` would take
// them for somebody else's and place the follower anew.
void NavMeshAgent::MoveObject(Vector3 position) {
    Object().SetPosition(position);
    knownPosition = position;
}
