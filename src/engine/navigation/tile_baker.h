#pragma once

#include <recastnavigation/Recast.h>

#include "engine/navigation/nav_tile.h"

/// Takes one tile through Recast's stages.
class TileBaker {
public:
    static constexpr float WalkerRadius = 0.4f;
    static constexpr float WalkerHeight = 1.8f;
    static constexpr float WalkerClimb = 0.4f;
    static constexpr float WalkerSlope = 46;

    TileBaker(NavTile& target, std::span<const NavZone> allZones);

    void Bake();

private:
    /// A zone, cut down to the volumes that reach the tile.
    struct Share {
        const NavZone* zone;
        std::vector<const Volume*> volumes;
    };
    using Voxels = std::shared_ptr<rcHeightfield>;

    Voxels Rasterize(std::span<const Share> shares);
    void CloseInteriors();
    /// Gives each place on the ground the area that stands for the zones it is in.
    void AssignAreas();
    void BuildPolygons();

    /// Calls `visit(x, z, span index, position)` for each walkable place within the bounds.
    template <class Visit>
    void ForEachPlace(const Bounds& within, Visit visit);

    NavTile& tile;
    Bounds bounds;  ///< With the margin.
    std::vector<Share> surfaces, obstacles;
    rcContext context{false};
    std::shared_ptr<rcCompactHeightfield> ground{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
};
