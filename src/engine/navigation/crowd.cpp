/*
 * Keeps agents from walking through each other. In each `Agents` phase, `Step` records where the
 * walking agents are and how they move, sorts them into a grid of squares, and only then moves
 * every agent. `Avoid`, `Jostle` and `IsTaken` look others up in that record through `Neighbours`,
 * so the positions they see do not depend on who moved first. The three share one result buffer,
 * which each lookup overwrites.
 */
#include "engine/navigation/crowd.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace {

// Metres, and also the side of a grid square, so a search covers only an agent's own square and
// those next to it.
constexpr float SightRange = 5;
/// Agents further apart in height are on different floors.
constexpr float FloorHeight = 1.5f;
constexpr size_t MostNeighbours = 4;
/// Of those in the squares around it, an agent looks at the first so many only.
constexpr size_t MostNear = 32;
/// The share of its wished velocity that an agent keeps whatever is in the way.
constexpr float LeastProgress = 0.35f;
/// Metres a second for each metre of overlap.
constexpr float JostleRate = 4;

// Weights for the penalties by which Detour ranks candidate velocities: an early collision costs
// most, straying from the wished velocity comes next, and changing the current one costs least.
constexpr dtObstacleAvoidanceParams Sampling{.velBias = 0.6f,
                                             .weightDesVel = 2,
                                             .weightCurVel = 0.25f,
                                             .weightSide = 0.75f,
                                             .weightToi = 3.5f,
                                             .horizTime = 1.5f,
                                             .adaptiveDivs = 7,
                                             .adaptiveRings = 2,
                                             .adaptiveDepth = 3};

int CellOf(float coordinate) {
    constexpr float PerMetre = 1.0f / SightRange;
    // Rounds down, not towards zero: -1 belongs to square -1, where a plain cast would put it in
    // square 0 with +1.
    return static_cast<int>(std::floor(coordinate * PerMetre));
}

}  // namespace

Crowd::Crowd() {
    // Has room for as many circles as `Neighbours` can return.
    avoidance.init(MostNeighbours, 1);
    Engine::Current().On(Phase::Agents).Subscribe(this, &Crowd::Step);
}

Vector3 Crowd::Avoid(const NavMeshAgent& agent, Vector3 wish) {
    // The query is shared by all agents, so the circles of the previous one must go first.
    avoidance.reset();
    for (const Member* other : Neighbours(agent)) {
        avoidance.addCircle(glm::value_ptr(other->position), other->agent->radius, glm::value_ptr(other->velocity),
                            glm::value_ptr(other->velocity));
    }
    // With nobody near, the wish stands. A zero wish must also leave here, because its squared
    // length is a divisor below.
    if (neighbours.empty() || wish == Vector3{}) return wish;

    Vector3 chosen;
    avoidance.sampleVelocityAdaptive(glm::value_ptr(agent.knownPosition), agent.radius, glm::length(wish),
                                     glm::value_ptr(agent.velocity), glm::value_ptr(wish), glm::value_ptr(chosen),
                                     &Sampling);
    // The part of the wish that the chosen velocity still achieves. For a wish of (2, 0, 0) and a
    // choice of (0.2, 0, 1) it is 0.1, so 0.25 of the wish is added: (0.7, 0, 1), which is 0.35 of
    // the wished speed.
    const float progress = glm::dot(chosen, wish) / Math::SqrLength(wish);
    return chosen + wish * std::max(0.0f, LeastProgress - progress);
}

Vector3 Crowd::Jostle(const NavMeshAgent& agent) {
    Vector3 push;
    for (const Member* other : Neighbours(agent)) {
        const Vector3 away = Math::Flat(agent.knownPosition - other->position);
        // Two agents of radius 0.5 that stand 0.8 apart overlap by 0.2 and are pushed at 0.8
        // metres a second.
        const float overlap = agent.radius + other->agent->radius - glm::length(away);
        if (overlap < 0.01f) continue;
        // Agents on the very same spot have no direction apart. The ids give the two opposite
        // nudges along x, so they part instead of moving together.
        const Vector3 tieBreak = Math::Right * (agent.InstanceId() < other->agent->InstanceId() ? 1e-3f : -1e-3f);
        push += Math::Normalized(away + tieBreak) * overlap * JostleRate;
    }
    return push;
}

// Looks only at the neighbours of `agent`, not of `place`: a place beyond its sight reads as free
// whoever stands there.
bool Crowd::IsTaken(const NavMeshAgent& agent, Vector3 place) {
    return std::ranges::any_of(Neighbours(agent), [&](const Member* other) {
        return glm::distance(other->position, place) < other->agent->radius;
    });
}

void Crowd::Step() {
    if (agents.empty() || Time::Delta() <= 0) return;
    members.clear();
    cells.clear();
    for (const NavMeshAgent* agent : agents) {
        // Agents on a link or off the mesh are invisible to the others, but still get their own
        // step below.
        if (agent->IsOnOffMeshLink() || !agent->IsOnNavMesh()) continue;
        const Vector3 at = agent->knownPosition;
        // The size before the push is the index that the new member is about to get, so the cell
        // must be added first.
        cells.push_back({CellOf(at.x), CellOf(at.z), static_cast<unsigned short>(members.size())});
        members.push_back({agent, at, agent->velocity});
    }
    std::ranges::sort(cells, [](const Cell& a, const Cell& b) {
        // Squares are ordered by row and then by x, as the binary search in `Neighbours` needs.
        // `member` is swapped between the sides, which puts later members first within a square.
        return std::tie(a.z, a.x, b.member) < std::tie(b.z, b.x, a.member);
    });
    for (NavMeshAgent* agent : agents) agent->Step(Time::Delta());
}

// The result points into `members` and holds until the next call or step.
const std::vector<const Crowd::Member*>& Crowd::Neighbours(const NavMeshAgent& agent) {
    const Vector3 at = agent.knownPosition;
    std::array<unsigned short, MostNear> near;
    size_t count = 0;
    const int firstX = CellOf(at.x - SightRange), lastX = CellOf(at.x + SightRange);
    for (int z = CellOf(at.z - SightRange); z <= CellOf(at.z + SightRange) && count < near.size(); ++z) {
        const auto isBefore = [](const Cell& cell, std::pair<int, int> row) { return std::pair{cell.z, cell.x} < row; };
        // The squares of one row lie side by side in the sorted list, so one search finds the
        // first and the loop walks on to `lastX`.
        for (auto cell = std::lower_bound(cells.begin(), cells.end(), std::pair{z, firstX}, isBefore);
             cell != cells.end() && cell->z == z && cell->x <= lastX && count < near.size(); ++cell) {
            near[count++] = cell->member;
        }
    }

    const auto sqrDistance = [&](const Member* other) { return Math::SqrLength(other->position - at); };
    neighbours.clear();
    for (size_t i = 0; i < count; ++i) {
        const Member& other = members[near[i]];
        // Leaves out the agent itself and those with a greater priority number. Of two with equal
        // numbers, each sees the other.
        if (other.agent == &agent || other.agent->avoidancePriority > agent.avoidancePriority) continue;
        const float distance = sqrDistance(&other);
        if (!(std::abs(other.position.y - at.y) < FloorHeight && distance < SightRange * SightRange)) continue;
        // The nearest are kept in order, the first found of equals ahead.
        const auto place =
            static_cast<size_t>(std::ranges::upper_bound(neighbours, distance, {}, sqrDistance) - neighbours.begin());
        // Four are kept already and none is further away than this one.
        if (place == MostNeighbours) continue;
        // The furthest makes room: with squared distances 1, 4, 9 and 16 kept, another 4 goes in
        // at index 2 and 16 drops out.
        if (neighbours.size() == MostNeighbours) neighbours.pop_back();
        neighbours.insert(neighbours.begin() + place, &other);
    }
    return neighbours;
}
