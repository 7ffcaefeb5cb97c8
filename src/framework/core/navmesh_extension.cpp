#include "framework/core/navmesh_extension.h"

#include "engine/navigation/nav_mesh.h"
#include "framework/core/vector_extension.h"

namespace LumoExtension::NavmeshExtension {

Vector3 SamplePosition(Vector3 position, float distance) {
    return NavMesh::SamplePosition(position, distance).value_or(NoHit);
}

bool HasPath(Vector3 position, Vector3 target) { return NavMesh::HasPath(position, target); }

std::vector<Vector3> GetPath(Vector3 point, Vector3 target, float sampleDistance) {
    const auto from = NavMesh::SamplePosition(point, sampleDistance),
               to = NavMesh::SamplePosition(target, sampleDistance);
    if (!from || !to) return {};
    return NavMesh::CalculatePath(*from, *to).corners;
}

float TotalNavmeshPathMagnitude(Vector3 target, Vector3 destination, float sampleDistance) {
    return Vector3Extension::TotalDistance(GetPath(target, destination, sampleDistance));
}

Vector3 GetMovablePoint(Vector3 position, Vector3 direction, float maxDistance) {
    constexpr float SampleDistance = 20;
    const Vector3 candidate = SamplePosition(position + Math::Normalized(direction) * maxDistance, SampleDistance);
    return NavMesh::Raycast(position, candidate).value_or(candidate);
}

std::vector<Vector3> GetMovablePoints(Vector3 position, float /*height*/, int numRay, float range) {
    std::vector<Vector3> points{GetMovablePoint(position, Math::Forward, range)};
    for (int i = 1; i <= numRay; ++i) {
        for (const float side : {-1, 1}) {
            const Vector3 direction = Math::AngleAxis(side * 180 / numRay * i, Math::Up) * Math::Forward;
            points.push_back(GetMovablePoint(position, direction, range));
        }
    }
    return points;
}

Vector3 GetFurthestInNav(const std::vector<Vector3>& points, Vector3 target, float sampleDistance) {
    const auto length = [&](Vector3 point) { return TotalNavmeshPathMagnitude(target, point, sampleDistance); };
    return points.empty() ? Vector3{} : *std::ranges::max_element(points, {}, length);
}

}  // namespace LumoExtension::NavmeshExtension
