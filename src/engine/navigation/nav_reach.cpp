#include "engine/navigation/nav_reach.h"

#include <utility>

#include <recastnavigation/DetourNavMesh.h>

namespace {

/// Calls `visit(polygon, link)` for each link of each polygon.
template <class Visit>
void ForEachLink(const dtNavMesh& mesh, Visit visit) {
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile& tile = *mesh.getTile(t);
        if (!tile.header) continue;
        for (int i = 0; i < tile.header->polyCount; ++i) {
            for (unsigned l = tile.polys[i].firstLink; l != DT_NULL_LINK; l = tile.links[l].next) {
                if (tile.links[l].ref) visit(mesh.getPolyRefBase(&tile) | i, tile.links[l]);
            }
        }
    }
}

}  // namespace

void NavReach::Reset(const dtNavMesh& navMesh, int searchNodes, int longestRoute) {
    mesh = &navMesh;
    roomNeeded = std::min(searchNodes, longestRoute);
    isLinked = false;
    target = 0;
}

std::optional<bool> NavReach::Leads(dtPolyRef start, dtPolyRef to, const dtQueryFilter& filter) {
    if (!mesh) return std::nullopt;
    if (!std::exchange(isLinked, true)) Link();
    if (!isExact) return std::nullopt;
    if (to != target) Spread(to, filter);
    return leads[IndexOf(start)];
}

size_t NavReach::IndexOf(dtPolyRef polygon) const {
    return mesh->decodePolyIdTile(polygon) * mesh->getParams()->maxPolys + mesh->decodePolyIdPoly(polygon);
}

// A search keeps a node for each polygon, and another for each side of a tile through which it is entered. With no
// more of those than it has room for, it never runs short, and finds whatever is linked to its start.
void NavReach::Link() {
    firstFrom.assign(static_cast<size_t>(mesh->getMaxTiles()) * mesh->getParams()->maxPolys + 1, 0);
    int states = 0;
    for (int t = 0; t < mesh->getMaxTiles(); ++t) {
        if (const dtMeshTile* tile = mesh->getTile(t); tile->header) states += tile->header->polyCount;
    }
    ForEachLink(*mesh, [&](dtPolyRef, const dtLink& link) {
        ++firstFrom[IndexOf(link.ref) + 1];
        if (link.side != 0xff) ++states;
    });
    isExact = states <= roomNeeded;
    if (!isExact) return;

    for (size_t i = 1; i < firstFrom.size(); ++i) firstFrom[i] += firstFrom[i - 1];
    from.resize(firstFrom.back());
    std::vector<unsigned> filled(firstFrom.begin(), firstFrom.end() - 1);
    ForEachLink(*mesh, [&](dtPolyRef polygon, const dtLink& link) { from[filled[IndexOf(link.ref)]++] = polygon; });
}

void NavReach::Spread(dtPolyRef to, const dtQueryFilter& filter) {
    target = to;
    leads.assign(firstFrom.size() - 1, false);
    leads[IndexOf(to)] = true;
    std::vector<dtPolyRef> open{to};
    while (!open.empty()) {
        const size_t reached = IndexOf(open.back());
        open.pop_back();
        for (unsigned i = firstFrom[reached]; i < firstFrom[reached + 1]; ++i) {
            const dtPolyRef polygon = from[i];
            const dtMeshTile* tile = nullptr;
            const dtPoly* poly = nullptr;
            mesh->getTileAndPolyByRefUnsafe(polygon, &tile, &poly);
            // The filter's own test, which the library does not export.
            const bool passes = (poly->flags & filter.getIncludeFlags()) && !(poly->flags & filter.getExcludeFlags());
            if (leads[IndexOf(polygon)] || !passes) continue;
            leads[IndexOf(polygon)] = true;
            open.push_back(polygon);
        }
    }
}
