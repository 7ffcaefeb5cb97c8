/*
 * Finds the tiles that volumes touch, and holds the baked polygons of one tile. `TileBaker` fills
 * them in during construction, and `AddTo` packs them with the links into data that Detour owns,
 * leaving the tile itself unchanged. Who may walk where is not part of the bake: `FlagsOf` works
 * it out from the parts as they are now, so a switch needs new flags but no new polygons.
 */
#include "engine/navigation/nav_tile.h"

#include <numeric>

#include <fmt/format.h>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/tile_baker.h"

// Both corners are inclusive, and the second number of each is along z. A volume from x = 0 to 25
// grows to -1 to 26, which with tiles of 25.6 gives the numbers -1 to 1. Rounding down, not
// towards zero, keeps tiles on the negative side apart from tile 0.
std::pair<glm::ivec2, glm::ivec2> NavTile::TilesOf(const Volume& volume) {
    const Bounds reach = volume.bounds.Grown(Margin);
    const auto tileAt = [](Vector3 point) {
        const Vector3 tile = glm::floor((point - Origin) / Size);
        return glm::ivec2{tile.x, tile.z};
    };
    return {tileAt(reach.min), tileAt(reach.max)};
}

std::string NavTile::CheckExtent(std::span<const Volume> volumes) {
    int64_t tiles = 0;
    for (const Volume& volume : volumes) {
        const Bounds& bounds = volume.bounds;
        const bool isNear = glm::all(glm::lessThanEqual(glm::abs(bounds.min), Vector3{Farthest})) &&
                            glm::all(glm::lessThanEqual(glm::abs(bounds.max), Vector3{Farthest}));
        // Comes before `TilesOf`, so that tile numbers are only worked out for coordinates that
        // fit them. NaN fails the comparison and is turned down here too.
        if (!isNear) return fmt::format("reaches farther than {:g} m from the origin", Farthest);
        const auto [first, last] = TilesOf(volume);
        // A tile that several volumes touch counts once for each of them.
        tiles += int64_t{last.x - first.x + 1} * (last.y - first.y + 1);
    }
    if (tiles <= MostTiles) return {};
    return fmt::format("covers {} tiles of {:g} m, more than the {} that can be baked", tiles, Size, MostTiles);
}

NavTile::NavTile(int tileX, int tileZ, std::span<const NavZone> zones) : x(tileX), z(tileZ) {
    TileBaker{*this, zones}.Bake();
}

int NavTile::PolygonCount() const { return polygons ? polygons->npolys : 0; }

void NavTile::AddTo(dtNavMesh& mesh, const NavConnections& connections) const {
    if (PolygonCount() == 0) return;
    const size_t count = connections.bidirectional.size();
    // One array serves both the polygons and the links, so it is as long as the longer of the two.
    // The reserved flag is the one that every part sets while it is on.
    const std::vector<unsigned short> flags(std::max<size_t>(count, PolygonCount()), FlagOf(NavAccess::Reserved));
    const std::vector<unsigned char> connectionAreas(count);
    const std::vector<float> radii(count, CellSize);
    // Each link's user id is its index in `connections`, by which a crossing can be traced back to
    // it.
    std::vector<unsigned> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0u);

    dtNavMeshCreateParams params{
        .verts = polygons->verts,
        .vertCount = polygons->nverts,
        .polys = polygons->polys,
        .polyFlags = flags.data(),
        .polyAreas = polygons->areas,
        .polyCount = polygons->npolys,
        .nvp = polygons->nvp,
        .detailMeshes = heights->meshes,
        .detailVerts = heights->verts,
        .detailVertsCount = heights->nverts,
        .detailTris = heights->tris,
        .detailTriCount = heights->ntris,
        .offMeshConVerts = reinterpret_cast<const float*>(connections.ends.data()),
        .offMeshConRad = radii.data(),
        .offMeshConFlags = flags.data(),
        .offMeshConAreas = connectionAreas.data(),
        .offMeshConDir = connections.bidirectional.data(),
        .offMeshConUserID = numbers.data(),
        .offMeshConCount = static_cast<int>(count),
        .tileX = x,
        .tileY = z,
        .walkableHeight = TileBaker::WalkerHeight,
        .walkableRadius = TileBaker::WalkerRadius,
        .walkableClimb = TileBaker::WalkerClimb,
        .cs = polygons->cs,
        .ch = polygons->ch,
    };
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return;
    // The mesh takes over the data only if it accepts the tile; otherwise it has to be freed here.
    if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
}

unsigned short NavTile::FlagsOf(const NavMeshPart* part) {
    // A common part gives 1 | 2 = 3 and a reserved one 2, so the reserved bit is set for both.
    return part && part->IsActiveAndEnabled() ? FlagOf(part->access) | FlagOf(NavAccess::Reserved) : 0;
}

unsigned short NavTile::FlagsOf(int area) const {
    // Area ids start at 1; 0 must not be passed.
    const auto& [surfaces, obstacles] = areas[area - 1];
    unsigned short flags = 0;
    for (const NavMeshPart* surface : surfaces) flags |= FlagsOf(surface);
    // Obstacles come after all surfaces, so they win whatever the order of creation. On common
    // ground, 3, a reserved obstacle clears 2 and leaves 1, open to common agents; a common one
    // clears both.
    for (const NavMeshPart* obstacle : obstacles) flags &= ~FlagsOf(obstacle);
    return flags;
}
