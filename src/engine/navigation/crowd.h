#pragma once

#include <memory>
#include <vector>

#include <recastnavigation/DetourObstacleAvoidance.h>

#include "engine/navigation/nav_mesh_agent.h"

/// Steps the agents that are switched on, and keeps them out of each other's way. Each looks at a few neighbours only,
/// as they stood at the start of the frame. Agents never block each other: where there is no room they pass through.
class Crowd : public Referable {
public:
    Crowd();

    void Add(NavMeshAgent& agent) { agents.push_back(&agent); }
    void Remove(NavMeshAgent& agent) { std::erase(agents, &agent); }

    /// The velocity nearest to the wished one that runs into nobody whom the agent gives way to.
    Vector3 Avoid(const NavMeshAgent& agent, Vector3 wish);
    /// The velocity with which a standing agent is pushed aside by those it overlaps.
    Vector3 Jostle(const NavMeshAgent& agent);
    bool IsTaken(const NavMeshAgent& agent, Vector3 place);

private:
    struct Member {
        const NavMeshAgent* agent;
        Vector3 position, velocity;
    };
    /// A member's place in a grid of squares as wide as an agent's sight.
    struct Cell {
        int x, z;
        unsigned short member;
    };

    void Step();
    /// The nearest few whom the agent gives way to. Holds until the next call.
    const std::vector<const Member*>& Neighbours(const NavMeshAgent& agent);

    std::vector<NavMeshAgent*> agents;
    std::vector<Member> members;  ///< Those on the mesh in this frame.
    std::vector<const Member*> neighbours;
    /// By row, then column; in a square the last added comes first.
    std::vector<Cell> cells;
    dtObstacleAvoidanceQuery avoidance;
};
