#include "framework/core/gizmos.h"

#include "engine/render/markers.h"

void GizmosExtension::DrawCapsule(Vector3 startPos, Vector3 endPos, float radius, Color color) {
    Markers::WireSphere(startPos, radius, color);
    Markers::WireSphere(endPos, radius, color);
    for (const Vector3& axis : {-Math::Right, Math::Forward}) {
        const Vector3 side = Math::Normalized(glm::cross(axis, startPos - endPos)) * radius;
        Markers::Line(startPos + side, endPos + side, color);
        Markers::Line(startPos - side, endPos - side, color);
    }
}
