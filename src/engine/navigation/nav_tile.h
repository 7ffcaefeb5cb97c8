#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/navigation/nav_mesh_parts.h"
#include "engine/physics/volume.h"

class dtNavMesh;
struct rcPolyMesh;
struct rcPolyMeshDetail;

/// What a surface or an obstacle took up when it was created.
struct NavZone {
    Ref<NavMeshPart> owner;
    bool isObstacle = false;
    std::vector<Volume> volumes;
};

/// Links, laid out as Detour takes them.
struct NavConnections {
    std::vector<Vector3> ends;  ///< Two for each.
    std::vector<unsigned char> bidirectional;
};

/// One square of the navigation mesh, baked for a walker of the character's size.
class NavTile {
public:
    static constexpr float CellSize = 0.2f;
    static constexpr int Cells = 128;
    static constexpr float Size = CellSize * Cells;
    /// What lies this far outside a tile still shapes it.
    static constexpr float Margin = 1;
    /// The corner of the first tile. It is off the round numbers that authors use, since a path that runs exactly along
    /// a polygon's edge gets corners that it does not need.
    static inline const Vector3 Origin{-0.073f, 0, -0.061f};

    /// What one surface or obstacle may cover, beyond which baking would take hours and gigabytes.
    static constexpr int64_t MostTiles = 4096;
    /// Farther out, a tile's number and the cells' coordinates lose their precision.
    static constexpr float Farthest = 100'000;

    /// The tiles that a volume shapes, as a rectangle of their numbers.
    static std::pair<glm::ivec2, glm::ivec2> TilesOf(const Volume& volume);
    /// What is wrong with baking these volumes, or nothing.
    static std::string CheckExtent(std::span<const Volume> volumes);

    static unsigned short FlagOf(NavAccess access) { return 1 << static_cast<int>(access); }
    /// Whom it concerns: nobody when it is off or gone.
    static unsigned short FlagsOf(const NavMeshPart* part);

    NavTile(int x, int z, std::span<const NavZone> zones);

    int PolygonCount() const;
    /// With all its polygons open. Takes those of the connections that start in it.
    void AddTo(dtNavMesh& mesh, const NavConnections& connections) const;
    /// Who can walk on the polygons with that area id now.
    unsigned short FlagsOf(int area) const;

private:
    friend class TileBaker;

    /// The polygons of one area lie on the same surfaces and under the same obstacles.
    struct Area {
        std::vector<Ref<NavMeshPart>> surfaces, obstacles;
    };

    int x, z;
    std::shared_ptr<rcPolyMesh> polygons;
    std::shared_ptr<rcPolyMeshDetail> heights;
    std::vector<Area> areas;  ///< By area id less one.
};
