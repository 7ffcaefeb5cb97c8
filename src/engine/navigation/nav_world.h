#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_parts.h"
#include "engine/navigation/nav_reach.h"
#include "engine/navigation/nav_tile.h"

/// The one navigation mesh, made of all surfaces, obstacles and links. Changes are gathered, and worked in by the next
/// query or the next frame; only the tiles that they touch are baked again.
class NavWorld : public Referable {
public:
    static constexpr int LongestRoute = 2048;  ///< In polygons.
    /// How far off the mesh a point may be and still count as on it.
    static inline const Vector3 Tolerance{1.5f, 2, 1.5f};

    struct Place {
        dtPolyRef polygon = 0;
        Vector3 point;
    };
    struct Route {
        NavMeshPathStatus status = NavMeshPathStatus::Invalid;
        std::vector<dtPolyRef> polygons;
        Vector3 end;
    };

    NavWorld();

    void Add(NavZone zone);
    void Add(NavMeshLink& link);
    void Remove(const NavMeshPart& part);
    void NoteSwitch() { areFlagsStale = true; }

    /// Changes whenever the mesh does. Places and routes of another version mean nothing.
    int Version();
    /// Remembers the last few answers, since many agents ask after the same point in a frame.
    std::optional<Place> Locate(Vector3 point, NavAccess access, Vector3 reach = Tolerance);

    // These take what `Locate` gave.
    Route FindRoute(const Place& start, const Place& target, NavAccess access) const;
    /// Whether `FindRoute` would give a complete route, told without a search where the mesh allows.
    bool HasRoute(const Place& start, const Place& target, NavAccess access);
    std::vector<Vector3> Corners(Vector3 start, Vector3 end, std::span<const dtPolyRef> polygons) const;
    Vector3 NearestOn(dtPolyRef polygon, Vector3 point) const;
    /// None for a polygon that is ground.
    NavMeshLink* LinkOf(dtPolyRef polygon) const;

    dtNavMeshQuery& Query() { return query; }
    const dtQueryFilter& Filter(NavAccess access) const { return filters[static_cast<int>(access)]; }

private:
    using TileKey = std::pair<int, int>;
    struct Lookup {
        Vector3 point, reach;
        NavAccess access;
        std::optional<Place> place;
        int version = -1;
        unsigned lastUse = 0;
    };

    void MarkTilesOf(const NavZone& zone);
    void Refresh();
    void Assemble(const NavConnections& connections);
    NavConnections ConnectLinks();
    std::optional<Vector3> Anchor(Vector3 linkEnd) const;
    std::optional<Place> Nearest(Vector3 point, NavAccess access, Vector3 reach) const;
    void UpdateFlags();
    void DrawMarkers();

    std::vector<NavZone> zones;
    std::vector<Ref<NavMeshLink>> links;
    std::vector<Ref<NavMeshLink>> connectedLinks;  ///< By the number of their connection in the mesh.
    std::map<TileKey, NavTile> tiles;
    std::set<TileKey> staleTiles;
    bool isMeshStale = true;
    bool areFlagsStale = true;
    int version = 0;
    std::array<Lookup, 8> lookups;
    unsigned lookupCount = 0;

    std::unique_ptr<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filters[2];  ///< By access.
    NavReach reaches[2];       ///< By access.
};
