/*
 * Keeps the baked tiles by grid position, joins them and the links into one Detour mesh, and
 * answers place and route queries on it. Adding or removing parts only sets stale marks; Refresh
 * works them in, baking the marked tiles, assembling the mesh, setting the polygons' flags and
 * raising the version. Locate, Version and DrawMarkers refresh first. The route queries take the
 * mesh as it stands, so the polygon references they are given must come from the current version.
 */
#include "engine/navigation/nav_world.h"

#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/markers.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr int SearchNodes = 8192;

// Flooring, unlike truncating, keeps the grid even across the origin: -0.5 tiles falls in tile -1,
// while 0.5 falls in tile 0.
glm::ivec3 TileAt(Vector3 point) { return glm::floor(Math::Flat(point - NavTile::Origin) / NavTile::Size); }

// The index wraps round, so corner `vertCount` is corner 0 again and a loop over the edges can ask
// for i + 1.
Vector3 CornerOf(const dtMeshTile& tile, const dtPoly& polygon, int index) {
    return glm::make_vec3(&tile.verts[3 * polygon.verts[index % polygon.vertCount]]);
}

/// Calls `visit(tile, polygon, reference)`.
template <class Visit>
void ForEachPolygon(const dtNavMesh& mesh, Visit visit) {
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile& tile = *mesh.getTile(t);
        if (!tile.header) continue;
        for (int i = 0; i < tile.header->polyCount; ++i) visit(tile, tile.polys[i], mesh.getPolyRefBase(&tile) | i);
    }
}

}  // namespace

NavWorld::NavWorld() {
    // Filter casts the access to an index, so this order must match the values of NavAccess.
    // Detour passes a polygon that shares a flag with the filter, so one without flags is closed
    // to both.
    filters[0].setIncludeFlags(NavTile::FlagOf(NavAccess::Common));
    filters[1].setIncludeFlags(NavTile::FlagOf(NavAccess::Reserved));
    Engine::Current().On(Phase::Agents).Subscribe(this, &NavWorld::Refresh);
    Markers::OnDraw.Subscribe(this, &NavWorld::DrawMarkers);
}

void NavWorld::Add(NavZone zone) {
    // Content is checked for this; what was moved or scaled since is left out rather than baked for hours.
    if (const std::string problem = NavTile::CheckExtent(zone.volumes); !problem.empty()) {
        Log::Error("{} is left out of the navigation mesh: it {}", zone.owner->Object().Path(), problem);
        return;
    }
    MarkTilesOf(zones.emplace_back(std::move(zone)));
}

void NavWorld::Add(NavMeshLink& link) {
    // No tile is marked, since links join the mesh in Assemble and leave the baked ground as it
    // is.
    links.push_back(&link);
    isMeshStale = true;
}

void NavWorld::Remove(const NavMeshPart& part) {
    isMeshStale = true;
    std::erase_if(links, [&](const Ref<NavMeshLink>& link) { return !link || link.Get() == &part; });
    // A zone marks its tiles while its volumes are still at hand, so that they are baked again
    // without it.
    std::erase_if(zones, [&](const NavZone& zone) {
        const bool isGone = !zone.owner || zone.owner.Get() == &part;
        if (isGone) MarkTilesOf(zone);
        return isGone;
    });
}

int NavWorld::Version() {
    Refresh();
    return version;
}

std::optional<NavWorld::Place> NavWorld::Locate(Vector3 point, NavAccess access, Vector3 reach) {
    Refresh();
    // Bit for bit, since a point that compares equal may still be another one to the search.
    const auto isSame = [](Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // Unused entries have version -1, which matches no mesh, and lastUse 0, so they are filled
    // first. After that the least recently used one gives way. A failed search is remembered too.
    Lookup* oldest = &lookups.front();
    for (Lookup& lookup : lookups) {
        if (lookup.version == version && lookup.access == access && isSame(lookup.point, point) &&
            isSame(lookup.reach, reach)) {
            lookup.lastUse = ++lookupCount;
            return lookup.place;
        }
        if (lookup.lastUse < oldest->lastUse) oldest = &lookup;
    }
    *oldest = {point, reach, access, Nearest(point, access, reach), version, ++lookupCount};
    return oldest->place;
}

NavWorld::Route NavWorld::FindRoute(const Place& start, const Place& target, NavAccess access) const {
    // One less than LongestRoute, which is the capacity of a PathFollower's corridor: Detour wants
    // a path to be shorter than that.
    std::array<dtPolyRef, LongestRoute - 1> polygons;
    int count = 0;
    query.findPath(start.polygon, target.polygon, glm::value_ptr(start.point), glm::value_ptr(target.point),
                   &Filter(access), polygons.data(), &count, polygons.size());
    // A link to ground that is switched off leads nowhere.
    if (count > 0 && LinkOf(polygons[count - 1])) --count;
    if (count == 0) return {};

    Route route{NavMeshPathStatus::Complete, {polygons.begin(), polygons.begin() + count}, target.point};
    // When the target cannot be reached, Detour gives the path to the polygon nearest to it, and
    // it cuts off a path that overflows the buffer. Either way the last polygon is not the
    // target's.
    if (route.polygons.back() != target.polygon) {
        route.status = NavMeshPathStatus::Partial;
        route.end = NearestOn(route.polygons.back(), target.point);
    }
    return route;
}

bool NavWorld::HasRoute(const Place& start, const Place& target, NavAccess access) {
    const auto leads = reaches[static_cast<int>(access)].Leads(start.polygon, target.polygon, Filter(access));
    return leads ? *leads : FindRoute(start, target, access).status == NavMeshPathStatus::Complete;
}

std::vector<Vector3> NavWorld::Corners(Vector3 start, Vector3 end, std::span<const dtPolyRef> polygons) const {
    // Room for two points per polygon and both ends, so 8 for 3 polygons. Without polygons there
    // are still two, which keeps `front()` valid, and the result is empty.
    std::vector<Vector3> corners(2 * polygons.size() + 2);
    int count = 0;
    query.findStraightPath(glm::value_ptr(start), glm::value_ptr(end), polygons.data(), polygons.size(),
                           glm::value_ptr(corners.front()), nullptr, nullptr, &count, corners.size());
    corners.resize(count);
    return corners;
}

Vector3 NavWorld::NearestOn(dtPolyRef polygon, Vector3 point) const {
    Vector3 nearest = point;
    query.closestPointOnPoly(polygon, glm::value_ptr(point), glm::value_ptr(nearest), nullptr);
    return nearest;
}

NavMeshLink* NavWorld::LinkOf(dtPolyRef polygon) const {
    const dtOffMeshConnection* connection = mesh->getOffMeshConnectionByRef(polygon);
    return connection ? connectedLinks[connection->userId].Get() : nullptr;
}

void NavWorld::MarkTilesOf(const NavZone& zone) {
    isMeshStale = true;
    for (const Volume& volume : zone.volumes) {
        // The range is two-dimensional, so its y is the grid's z, and both ends are included. The
        // set holds a tile once however many volumes touch it.
        const auto [first, last] = NavTile::TilesOf(volume);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) staleTiles.insert({x, z});
        }
    }
}

void NavWorld::Refresh() {
    if (std::exchange(isMeshStale, false)) {
        for (const TileKey& key : std::exchange(staleTiles, {})) {
            tiles.erase(key);
            NavTile tile{key.first, key.second, zones};
            if (tile.PolygonCount() > 0) tiles.emplace(key, std::move(tile));
        }
        // The links' ends are looked up on a mesh without links.
        Assemble({});
        Assemble(ConnectLinks());
        areFlagsStale = true;
    }
    // A switch alone gets here without any baking, but still raises the version, so remembered
    // lookups and the followers' corridors lapse.
    if (std::exchange(areFlagsStale, false)) {
        UpdateFlags();
        for (NavReach& reach : reaches) reach.Reset(*mesh, SearchNodes, LongestRoute - 1);
        ++version;
    }
}

void NavWorld::Assemble(const NavConnections& connections) {
    int mostPolygons = 1;
    for (const auto& [key, tile] : tiles) mostPolygons = std::max(mostPolygons, tile.PolygonCount());
    // Each link adds a polygon, and all of them may fall in the fullest tile: 300 polygons there
    // and 20 links make a limit of 321.
    const dtNavMeshParams params{.orig = {NavTile::Origin.x, 0, NavTile::Origin.z},
                                 .tileWidth = NavTile::Size,
                                 .tileHeight = NavTile::Size,
                                 .maxTiles = static_cast<int>(tiles.size()) + 2,
                                 .maxPolys = mostPolygons + static_cast<int>(links.size()) + 1};
    mesh = std::make_unique<dtNavMesh>();
    if (dtStatusFailed(mesh->init(&params))) Log::Error("The navigation mesh is too large");
    for (const auto& [key, tile] : tiles) tile.AddTo(*mesh, connections);
    // The query keeps a plain pointer to its mesh, so it has to be set up again whenever the mesh
    // is replaced.
    query.init(mesh.get(), SearchNodes);
}

NavConnections NavWorld::ConnectLinks() {
    NavConnections connections;
    connectedLinks.clear();
    for (NavMeshLink* link : links) {
        const auto start = Anchor(link->Start()), end = Anchor(link->End());
        if (!start || !end) {
            Log::Warning("The navigation link {} has an end off the mesh", link->Object().Path());
            continue;
        }
        // Detour joins a tile only to those around it.
        const glm::ivec3 span = glm::abs(TileAt(*end) - TileAt(*start));
        // Diagonal neighbours pass: tiles (3, 5) and (4, 6) are 1 apart each way, but (3, 5) and
        // (5, 5) are 2 apart.
        if (std::max(span.x, span.z) > 1) {
            Log::Warning("The navigation link {} is too long", link->Object().Path());
            continue;
        }
        // The lists run in step, which LinkOf relies on: connection n has the ends 2n and 2n + 1
        // and entry n of `connectedLinks`. A skipped link takes no number, so without the second
        // of three links the third becomes connection 1.
        connections.ends.insert(connections.ends.end(), {*start, *end});
        connections.bidirectional.push_back(link->bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        connectedLinks.push_back(link);
    }
    return connections;
}

// A point on the very edge of its polygon might be taken for one of the next tile.
std::optional<Vector3> NavWorld::Anchor(Vector3 linkEnd) const {
    constexpr float Inset = 0.03f;
    const std::optional<Place> place = Nearest(linkEnd, NavAccess::Reserved, Tolerance);
    if (!place) return std::nullopt;
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh->getTileAndPolyByRefUnsafe(place->polygon, &tile, &polygon);
    Vector3 sum;
    for (int i = 0; i < polygon->vertCount; ++i) sum += CornerOf(*tile, *polygon, i);
    // Detour's polygons are convex, so the mean of the corners lies inside and a small step
    // towards it does not leave the polygon.
    return Math::MoveTowards(place->point, sum / static_cast<float>(polygon->vertCount), Inset);
}

std::optional<NavWorld::Place> NavWorld::Nearest(Vector3 point, NavAccess access, Vector3 reach) const {
    Place place;
    query.findNearestPoly(glm::value_ptr(point), glm::value_ptr(reach), &Filter(access), &place.polygon,
                          glm::value_ptr(place.point));
    // The search goes by the polygons' bounds, which can be much larger than they are.
    const bool isInReach = Bounds{point - reach, point + reach}.Contains(place.point);
    // Polygon 0 means that none was found. With a reach of 1.5, a polygon whose bounds overlap the
    // box but whose nearest point is 4 away is turned down.
    return place.polygon && isInReach ? std::optional{place} : std::nullopt;
}

void NavWorld::UpdateFlags() {
    ForEachPolygon(*mesh, [&](const dtMeshTile& tile, const dtPoly& polygon, dtPolyRef reference) {
        const NavMeshLink* link = LinkOf(reference);
        mesh->setPolyFlags(reference, link ? NavTile::FlagsOf(link)
                                           : tiles.at({tile.header->x, tile.header->y}).FlagsOf(polygon.getArea()));
    });
}

void NavWorld::DrawMarkers() {
    Refresh();
    ForEachPolygon(*mesh, [](const dtMeshTile& tile, const dtPoly& polygon, dtPolyRef) {
        if (polygon.getType() != DT_POLYTYPE_GROUND) return;
        const Color color = polygon.flags ? Color{0.1f, 0.6f, 1} : Color{0.5f, 0.5f, 0.5f};
        const auto corner = [&](int i) { return CornerOf(tile, polygon, i) + Math::Up * 0.05f; };
        for (int i = 0; i < polygon.vertCount; ++i) {
            Markers::Line(corner(i), corner(i + 1), color);
            // The triangles fan out from corner 0: four corners give (0, 1, 2) and (0, 2, 3).
            if (i >= 2) Markers::Triangle(corner(0), corner(i - 1), corner(i), color.WithAlpha(0.35f));
        }
    });
}
