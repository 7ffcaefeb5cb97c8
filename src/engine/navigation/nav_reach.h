#pragma once

#include <optional>
#include <vector>

#include <recastnavigation/DetourNavMeshQuery.h>

/// Which polygons of a mesh lead to a target, worked out once for all who head there. Where the mesh holds fewer
/// search states than a search has room for, a route is complete exactly when its start leads to its target.
class NavReach {
public:
    /// For a mesh that is new, or whose flags are. It is read at the first question.
    void Reset(const dtNavMesh& mesh, int searchNodes, int longestRoute);
    /// None where only a search can tell. Both polygons pass the filter, which stays the same until the next reset.
    std::optional<bool> Leads(dtPolyRef start, dtPolyRef target, const dtQueryFilter& filter);

private:
    size_t IndexOf(dtPolyRef polygon) const;
    void Link();
    void Spread(dtPolyRef to, const dtQueryFilter& filter);

    const dtNavMesh* mesh = nullptr;
    int roomNeeded = 0;  ///< The fewer of search nodes and polygons on a route.
    bool isLinked = false;
    bool isExact = false;
    std::vector<unsigned> firstFrom;  ///< By polygon, where its entry in `from` begins; one more, for the end.
    std::vector<dtPolyRef> from;      ///< The polygons with a link to each.
    dtPolyRef target = 0;
    std::vector<bool> leads;  ///< By polygon, to the target.
};
