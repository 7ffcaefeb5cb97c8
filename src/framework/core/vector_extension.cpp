#include "framework/core/vector_extension.h"

#include "engine/core/random.h"
#include "engine/physics/edge_collider.h"

namespace LumoExtension::Vector3Extension {

bool IsInRect(Vector3 point, Vector3 rectPosition, Vector3 rectSize) {
    return glm::all(glm::lessThan(glm::abs(point - rectPosition), rectSize));
}

Vector3 GetRandomInRange(Vector3 pos, float rangeX, float rangeY, float rangeZ) {
    return pos +
           Vector3{Random().Range(-rangeX, rangeX), Random().Range(-rangeY, rangeY), Random().Range(-rangeZ, rangeZ)};
}

Vector3 Round(Vector3 vector3, int decimalPlaces) {
    const double scale = std::pow(10.0, decimalPlaces);
    const auto round = [scale](double value) { return std::nearbyint(value * scale) / scale; };
    return {round(vector3.x), round(vector3.y), round(vector3.z)};
}

Vector3 GetProjectionPoint(Vector3 point, Vector3 lineVect, Vector3 linePoint) {
    const float sqrLength = Math::SqrLength(lineVect);
    return sqrLength <= 0.0001f ? linePoint
                                : linePoint + lineVect * (glm::dot(lineVect, point - linePoint) / sqrLength);
}

Vector3 ClosestPointOnLineSegment(Vector3 point, Vector3 a, Vector3 b) {
    const float sqrLength = Math::SqrLength(b - a);
    if (sqrLength == 0) return a;
    const float share = glm::dot(point - a, b - a) / sqrLength;
    return share > 1 ? b : Math::Lerp(a, b, share);
}

Points GetConeDirections(Vector3 direction, float angle, int numOfRay) {
    const auto turned = [&](float degrees) { return Math::AngleAxis(degrees, Math::Up) * direction; };
    Points directions{turned(-angle), turned(angle)};
    for (int i = 1; i <= numOfRay; ++i) directions.push_back(turned(2 * angle / numOfRay * i - angle));
    return directions;
}

float GetRightZAngle(Vector2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

float TotalDistance(const Points& points) {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    return total;
}

Points Split(const Points& points, int pointCount) {
    if (points.size() < 2) return points;
    const float step = TotalDistance(points) / (std::max<int>(pointCount, points.size()) - 1);
    if (step < 0.01f) return points;

    Points spaced{points.front()};
    float carry = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        Vector3 cursor = points[i - 1];
        float left = 0;
        do {
            cursor = Math::MoveTowards(cursor, points[i], step - std::exchange(carry, 0));
            spaced.push_back(cursor);
            left = glm::distance(cursor, points[i]);
        } while (left >= step);
        carry = left;
    }
    spaced.push_back(points.back());
    return spaced;
}

Points Split(const Points& points, float distance) {
    return Split(points, static_cast<int>(std::nearbyint(TotalDistance(points) / std::max(distance, 0.015f))));
}

Points ToPoints(const EdgeCollider2D& edge) {
    const auto points = Vector2Extension::IEnumerableVector3(edge.points);
    return {points.begin(), points.end()};
}

}  // namespace LumoExtension::Vector3Extension

namespace LumoExtension::QuaternionExtension {

Quaternion Lerp(const Quaternion& quaternion, const Quaternion& target, float t) {
    const float share = Math::Clamp01(t);
    return glm::normalize(quaternion * (1 - share) + target * (glm::dot(quaternion, target) < 0 ? -share : share));
}

}  // namespace LumoExtension::QuaternionExtension
