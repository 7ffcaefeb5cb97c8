#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

/// Works out, from the navigation mesh and the colliders, how a runner gets from one place to the next.
namespace NPBot::WayFinder {

/// A piece of the way that cannot be walked.
struct Crossing {
    /// A vault is a jump over a trap, where the mesh has no gap.
    enum class Kind { Jump, Vault, Ledge, Ladder, Crouch };

    Kind kind = Kind::Jump;
    Vector3 start, end;
    float bonusForce = 0;      ///< Of a jump.
    Vector3 top, inwards;      ///< Of a climb: where it ends, and the way it faces.
    bool isOverAbyss = false;  ///< Who runs off its start dies.
};

/// The nearest place of the runners' mesh, if there is one close by.
std::optional<Vector3> Footing(Vector3 position);

/// Both places are on the mesh. None when no player could do it either, or a door is in the way.
std::optional<std::vector<Crossing>> Between(Vector3 from, Vector3 to, bool withJump);
/// The flight from a spring.
std::optional<std::vector<Crossing>> Thrown(Vector3 from, Vector3 to);

}  // namespace NPBot::WayFinder
