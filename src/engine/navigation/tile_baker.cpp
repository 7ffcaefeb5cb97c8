/*
 * Bakes the ground of one tile from the zones that reach it. The constructor picks out their
 * volumes and sets the bounds; Bake then turns the surfaces into voxels, the voxels into open
 * ground, and the ground into polygons for the tile. The stages share `ground` and narrow it in
 * turn, so their order matters. Obstacles do not cut the ground: they only set apart the areas
 * they cover.
 */
#include "engine/navigation/tile_baker.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"

using namespace Geometry;

namespace {

constexpr float CellSize = NavTile::CellSize;
constexpr float CellHeight = 0.05f;

// NOLINTNEXTLINE(bugprone-incorrect-roundings): lengths are positive, and std::lround is not constexpr
constexpr int InCells(float length, float cell) { return static_cast<int>(length / cell + 0.5f); }

constexpr int Border = InCells(NavTile::Margin, CellSize);
constexpr int Side = NavTile::Cells + 2 * Border;
// 1.8 / 0.05 makes 36 voxels, and the climb of 0.4 makes 8. Rounding keeps a quotient just under
// the whole number from losing a voxel.
constexpr int Headroom = InCells(TileBaker::WalkerHeight, CellHeight);
constexpr int Climb = InCells(TileBaker::WalkerClimb, CellHeight);

bool HasGroundAt(const rcHeightfield& voxels, int x, int z, int height) {
    for (const rcSpan* span = voxels.spans[x + z * Side]; span; span = span->next) {
        if (std::abs(static_cast<int>(span->smax) - height) <= Climb) return true;
    }
    return false;
}

}  // namespace

TileBaker::TileBaker(NavTile& target, std::span<const NavZone> allZones) : tile(target) {
    constexpr float Endless = std::numeric_limits<float>::max();
    const Vector3 corner = NavTile::Origin + Vector3{tile.x, 0, tile.z} * NavTile::Size;
    bounds = Bounds{corner, corner + NavTile::Size}.Grown(NavTile::Margin);
    bounds.min.y = -Endless;
    bounds.max.y = Endless;

    // These set the height bounds, which are endless until then so that Touches goes by x and z
    // alone. A lowest point of 2.0 gives a floor of (40 - 1.5) * 0.05 = 1.925, which puts 2.0 at
    // 1.5 voxels, the middle of the second. If nothing touches the tile the bounds are
    // meaningless, but Bake stops before it uses them.
    float lowest = Endless, highest = -Endless;
    for (const NavZone& zone : allZones) {
        Share share{&zone};
        for (const Volume& volume : zone.volumes) {
            if (!volume.bounds.Touches(bounds)) continue;
            share.volumes.push_back(&volume);
            lowest = std::min(lowest, volume.bounds.min.y);
            highest = std::max(highest, volume.bounds.max.y);
        }
        if (!share.volumes.empty()) (zone.isObstacle ? obstacles : surfaces).push_back(std::move(share));
    }
    // Round heights fall in the middle of a voxel, where rounding cannot tip them into the next.
    bounds.min.y = (std::floor(lowest / CellHeight) - 1.5f) * CellHeight;
    bounds.max.y = highest + 1;
}

void TileBaker::Bake() {
    if (surfaces.empty()) return;
    const Voxels voxels = Rasterize(surfaces);
    // Low steps on walkable ground become walkable here, so they do not break it up. The headroom
    // filter comes after, and so tests them too.
    rcFilterLowHangingWalkableObstacles(&context, Climb, *voxels);
    rcFilterWalkableLowHeightSpans(&context, Headroom, *voxels);
    rcBuildCompactHeightfield(&context, Headroom, Climb, *voxels, *ground);
    if (ground->spanCount == 0) return;
    CloseInteriors();
    // Interiors are closed before this, so that the ground also draws back from the blocks.
    // Obstacles come after it, because their test brings the walker's radius along itself.
    rcErodeWalkableArea(&context, InCells(WalkerRadius, CellSize), *ground);
    AssignAreas();
    BuildPolygons();
}

template <class Visit>
void TileBaker::ForEachPlace(const Bounds& within, Visit visit) {
    const auto cell = [&](Vector3 point) {
        return glm::ivec3{glm::clamp(Math::Flat(point - bounds.min) / CellSize, 0.0f, Side - 1.0f)};
    };
    // Clamping keeps the cells within the grid even for a box that sticks out of it. The exact
    // test on each place below drops what the whole cells take in too much.
    const glm::ivec3 first = cell(within.min), last = cell(within.max);
    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const rcCompactCell& column = ground->cells[x + z * Side];
            for (int i = column.index, end = i + column.count; i < end; ++i) {
                const Vector3 place =
                    bounds.min + Vector3{(x + 0.5f) * CellSize, ground->spans[i].y * CellHeight, (z + 0.5f) * CellSize};
                if (ground->areas[i] != RC_NULL_AREA && within.Contains(place)) visit(x, z, i, Point{place});
            }
        }
    }
}

TileBaker::Voxels TileBaker::Rasterize(std::span<const Share> shares) {
    Voxels voxels{rcAllocHeightfield(), rcFreeHeightField};
    rcCreateHeightfield(&context, *voxels, Side, Side, glm::value_ptr(bounds.min), glm::value_ptr(bounds.max), CellSize,
                        CellHeight);
    const auto add = [&](const Triangle& face) {
        // Comparing with the length spares a division, and a triangle without area fails as 0 > 0.
        // The limit is about 0.695 of the length: a slope of 45 degrees (0.707) passes, one of 47
        // (0.682) does not.
        const bool isWalkable = face.Normal().y > glm::length(face.Normal()) * std::cos(glm::radians(WalkerSlope));
        const Vector3 a = face.a, b = face.b, c = face.c;
        rcRasterizeTriangle(&context, glm::value_ptr(a), glm::value_ptr(b), glm::value_ptr(c),
                            isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *voxels, Climb);
    };
    for (const Share& share : shares) {
        for (const Volume* volume : share.volumes) {
            for (const Convex& piece : volume->pieces) std::ranges::for_each(Triangulate(piece), add);
        }
    }
    return voxels;
}

// Only faces are rasterized, so a floor would go on inside a tall block that stands on it.
void TileBaker::CloseInteriors() {
    for (const Share& share : surfaces) {
        for (const Volume* volume : share.volumes) {
            // Inside a lower volume the headroom filter has done the work: under a top 1.5 up
            // there are at most 30 free voxels, fewer than the 36 needed.
            if (volume->bounds.Size().y < WalkerHeight) continue;
            ForEachPlace(volume->bounds.Grown(CellHeight), [&](int, int, int span, Point place) {
                // Tested at half the walker's height, ground on top of the block stays open, since
                // its waist is above the block.
                const Point waist = place + Point{0, WalkerHeight / 2, 0};
                if (volume->Overlaps({waist, waist, RayRadius})) ground->areas[span] = RC_NULL_AREA;
            });
        }
    }
}

void TileBaker::AssignAreas() {
    // Every place starts in no zone. Putting it in one takes it from its area to the one that has that zone besides.
    std::vector<NavTile::Area> found(1);
    std::vector<int> areaOf(ground->spanCount);
    // Leads from an area and a zone to the area with both. With zones A and B, a place in both
    // goes from 0 to 1 to 2, and one in B alone from 0 to 3. Zones are taken in the same order for
    // every place, so equal sets end in the same area.
    std::map<std::pair<int, const NavZone*>, int> widened;
    const auto putIn = [&](int span, const NavZone* zone) {
        const auto [next, isNew] = widened.try_emplace({areaOf[span], zone}, static_cast<int>(found.size()));
        if (isNew) {
            NavTile::Area& area = found.emplace_back(NavTile::Area{found[areaOf[span]]});
            (zone->isObstacle ? area.obstacles : area.surfaces).push_back(zone->owner);
        }
        areaOf[span] = next->second;
    };

    for (const Share& share : surfaces) {
        // With a single surface all ground is its own, so it need not be rasterized again.
        const Voxels own = surfaces.size() > 1 ? Rasterize({&share, 1}) : nullptr;
        ForEachPlace(bounds, [&](int x, int z, int span, Point) {
            if (!own || HasGroundAt(*own, x, z, ground->spans[span].y)) putIn(span, share.zone);
        });
    }
    for (const Share& share : obstacles) {
        const Volume& box = *share.volumes.front();
        ForEachPlace(box.bounds.Grown(WalkerHeight), [&](int, int, int span, Point place) {
            // The spheres' centres are 0.4 and 1.4 up, so with the radius the capsule spans the
            // walker's full 1.8 from the ground.
            const Capsule walker{place + Point{0, WalkerRadius, 0}, place + Point{0, WalkerHeight - WalkerRadius, 0},
                                 WalkerRadius};
            if (box.Overlaps(walker)) putIn(span, share.zone);
        });
    }

    // Only areas that some place ends up in get a number, not those passed through on the way.
    // Numbers start at 1 because 0 is Recast's null area, so number n is entry n - 1 of
    // `tile.areas`. Places beyond RC_WALKABLE_AREA, which is 63, lose their ground.
    std::vector<size_t> ids(found.size());
    ForEachPlace(bounds, [&](int, int, int span, Point) {
        size_t& id = ids[areaOf[span]];
        if (id == 0) {
            tile.areas.push_back(found[areaOf[span]]);
            id = tile.areas.size();
        }
        ground->areas[span] = id <= RC_WALKABLE_AREA ? id : RC_NULL_AREA;
    });
    if (tile.areas.size() > RC_WALKABLE_AREA) {
        Log::Error("Too many navigation surfaces and obstacles near x {}, z {}", bounds.Center().x, bounds.Center().z);
    }
}

void TileBaker::BuildPolygons() {
    constexpr int SmallestRegion = 2, MergedRegion = 400, CornersPerPolygon = 6;
    constexpr float OutlineError = 1;  // In cells.
    constexpr float HeightSpacing = 1, HeightError = 0.08f;

    const std::shared_ptr<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    const std::shared_ptr<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    const std::shared_ptr<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
    // Each stage needs the one before it, and the chain stops at the first failure, which leaves
    // the tile's polygons and heights unset.
    const bool isBuilt = rcBuildDistanceField(&context, *ground) &&
                         rcBuildRegions(&context, *ground, Border, SmallestRegion, MergedRegion) &&
                         rcBuildContours(&context, *ground, OutlineError, 0, *outlines) &&
                         rcBuildPolyMesh(&context, *outlines, CornersPerPolygon, *polygons) &&
                         rcBuildPolyMeshDetail(&context, *polygons, *ground, HeightSpacing, HeightError, *heights);
    if (!isBuilt) {
        Log::Error("The navigation mesh cannot be baked near x {}, z {}", bounds.Center().x, bounds.Center().z);
        return;
    }

    // Recast puts the ground at the top of its voxel, and the sampled heights one voxel above that.
    polygons->bmin[1] -= CellHeight / 2;
    // Ground at 2.0 over a floor of 1.925 has its voxel's top at 2.025 and its sampled height at
    // 2.075. Taking off 0.025 and 0.075 brings both back to 2.0.
    for (int i = 0; i < heights->nverts; ++i) heights->verts[3 * i + 1] -= 1.5f * CellHeight;
    tile.polygons = polygons;
    tile.heights = heights;
}
