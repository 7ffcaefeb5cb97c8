/*
 * Registers a climb link's fields and draws two guides from its climb point: blue along its
 * forward direction, red to its right.
 */
#include "world/objects/zones/climb_link.h"

#include "engine/content/fields.h"
#include "engine/render/markers.h"

void ClimbLink::Describe(Fields<ClimbLink>& fields) {
    fields.Add("ClimbType", &ClimbLink::ClimbType);
    fields.Add("ClimbPoint", &ClimbLink::ClimbPoint).Required();
}

void ClimbLink::OnDrawMarkers() {
    constexpr float GuideLength = 3;
    // Read without a check, which is why the field is marked as required.
    const Vector3 point = ClimbPoint->Position();
    Markers::Line(point, point + ClimbPoint->Forward() * GuideLength, {0, 0, 1});
    Markers::Line(point, point + ClimbPoint->Right() * GuideLength, {1, 0, 0});
}
