/*
 * Works out what one picture needs: the camera's axes and projection, the sun's projection for the
 * shadow map, and the volumes of both for culling. A `ShadowAnchor` carries its centre from one
 * picture to the next, so that the shadow map moves seldom. `View::Sees` then tests spheres
 * against fog, size on screen, frustum and hidden rectangles.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"

namespace {

Matrix SunProjection(Vector3 sunDirection, Vector3 focus) {
    constexpr float Reach = View::ShadowMapReach, Depth = 60, Texel = 2 * Reach / View::ShadowMapSide;
    // Turns the world so that z runs along the sunlight and x and y across it.
    const Quaternion toSunSpace = glm::inverse(Math::LookRotation(sunDirection));
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vector3 center = glm::round(toSunSpace * focus / Texel) * Texel;
    return glm::orthoLH_NO(center.x - Reach, center.x + Reach, center.y - Reach, center.y + Reach, center.z - Depth,
                           center.z + Depth) *
           glm::mat4_cast(toSunSpace);
}

/// Most of what is shadowed lies ahead of the camera.
Vector3 ShadowFocus(Vector3 eye, Vector3 forward) { return eye + forward * (View::ShadowReach * 0.7f); }

// `Follow` may move the anchor, so this is called once for a picture.
Vector3 MapCentre(Vector3 focus, Vector3 sunDirection, ShadowAnchor* anchor) {
    return anchor ? anchor->Follow(focus, sunDirection) : focus;
}

Vector2 OnShadowMap(const Matrix& worldToShadow, Vector3 point) {
    // Needs no division by w, which stays 1 in a parallel projection.
    return Vector2{worldToShadow * Vector4{point, 1}} * 0.5f + 0.5f;
}

}  // namespace

Vector3 ShadowAnchor::Follow(Vector3 focus, Vector3 sunDirection) {
    // Moving on, the centre goes ahead of the focus by most of its slack, the way it had fallen behind, so that a
    // camera that keeps going first passes it and then leaves it behind before it moves on again.
    constexpr float Lead = 0.8f;
    const Vector3 behind = focus - centre.value_or(focus);
    const Vector3 away = glm::inverse(Math::LookRotation(sunDirection)) * behind;
    // The larger axis counts and not the distance, as the map is square.
    const float across = std::max(std::abs(away.x), std::abs(away.y)), along = std::abs(away.z);
    if (!centre || sunDirection != sun) {
        centre = focus;
        sun = sunDirection;
    } else if (across > Slack || along > DepthSlack) {
        // Strayed by 3 m across and 0 along, the factor is 0.8 * 2.5 / 3, so the centre lands 2 m
        // ahead of the focus. The zero gives infinity, which the minimum passes over. After a jump
        // of 100 m the lead is still 2 m.
        centre = focus + behind * (Lead * std::min(Slack / across, DepthSlack / along));
    }
    return *centre;
}

Frustum::Frustum(const Matrix& worldToClip) {
    const Matrix rows = glm::transpose(worldToClip);
    for (int i = 0; i < 6; ++i) {
        // A point is inside while -w <= x <= w, and likewise for y and z, so each pair of planes
        // is the last row plus and minus one other.
        const Vector4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        // At unit length the plane gives distances in metres, which `Touches` compares with a
        // radius.
        planes[i] = plane / glm::length(Vector3{plane});
    }
}

// Members are set in the order of their declaration, which the later ones rely on: the shadow map
// needs `eye` and `forward`, the frustums need the matrices. `shadowMiddle` takes the focus
// itself, not the anchored centre, and so shows how far the map lags or leads.
View::View(const Camera& camera, glm::ivec2 pixels, const Atmosphere& air, ShadowAnchor* anchor)
    : size(pixels),
      atmosphere(air),
      layers(camera.CullingMask()),
      eye(camera.Object().Position()),
      right(camera.Object().Right()),
      up(camera.Object().Up()),
      forward(camera.Object().Forward()),
      orthographic(camera.IsOrthographic()),
      focalLength(camera.ProjectionMatrix()[1].y * pixels.y / 2),
      worldToClip(camera.ProjectionMatrix() * camera.ViewMatrix()),
      worldToShadow(
          SunProjection(air.SunDirection(), MapCentre(ShadowFocus(eye, forward), air.SunDirection(), anchor))),
      shadowMiddle(OnShadowMap(worldToShadow, ShadowFocus(eye, forward))),
      frustum(worldToClip),
      shadowFrustum(worldToShadow) {}

// The eye stands `ShadowReach` behind the centre and sees twice as far, so the centre lies midway
// in depth. With 256 pixels for 4 m, `focalLength` is 64 pixels per metre at any depth.
View::View(Vector3 center, Quaternion rotation, float span, int pixels, const Atmosphere& air)
    : size(pixels),
      atmosphere(air),
      eye(center - rotation * Math::Forward * ShadowReach),
      right(rotation * Math::Right),
      up(rotation * Math::Up),
      forward(rotation * Math::Forward),
      orthographic(true),
      focalLength(pixels / span),
      worldToClip(glm::orthoLH_NO(-span / 2, span / 2, -span / 2, span / 2, 0.0f, 2 * ShadowReach) *
                  glm::translate(glm::mat4_cast(glm::inverse(rotation)), -eye)),
      worldToShadow(SunProjection(air.SunDirection(), center)),
      shadowMiddle(OnShadowMap(worldToShadow, center)),
      frustum(worldToClip),
      shadowFrustum(worldToShadow) {}

bool View::Sees(const BoundingSphere& sphere) const {
    const float nearest = Depth(sphere.center) - sphere.radius;
    // Measured at the sphere's nearest point, so a large one that reaches out of the fog stays.
    // The costlier test against rectangles comes last.
    return nearest < atmosphere.fogEnd && sphere.radius * PixelsPerMetre(nearest) > 0.8f && frustum.Touches(sphere) &&
           (hidden.empty() || !IsHidden(sphere));
}

bool View::IsHidden(const BoundingSphere& sphere) const {
    const Vector3 offset = sphere.center - eye;
    const Vector3 local{glm::dot(offset, right), glm::dot(offset, up), glm::dot(offset, forward)};
    const float radius = sphere.radius;
    Vector2 low, high;
    if (orthographic) {
        low = Vector2{local} - radius;
        high = Vector2{local} + radius;
    } else {
        // The sphere reaches the plane of the eye, where lines that touch it have no finite slope.
        // Past this, `beyond` is above zero.
        if (local.z <= radius) return false;
        // On each axis, the two lines of sight that touch the sphere, as their slopes.
        const float beyond = local.z * local.z - radius * radius;
        for (int axis = 0; axis < 2; ++axis) {
            // Straight ahead at 5 m with a radius of 3, `beyond` is 16 and `touch` 12, so the
            // slopes are -0.75 and 0.75.
            const float touch = radius * std::sqrt(local[axis] * local[axis] + beyond);
            low[axis] = (local[axis] * local.z - touch) / beyond;
            high[axis] = (local[axis] * local.z + touch) / beyond;
        }
    }
    const Vector2 middle = Vector2{size} / 2.0f;
    // Slopes, or metres in a parallel projection, become pixels counted from the lower left, as
    // the hidden rectangles must be.
    low = middle + low * focalLength;
    high = middle + high * focalLength;
    return std::ranges::any_of(hidden,
                               [bounds = Rect{low, high - low}](const Rect& rect) { return rect.Covers(bounds); });
}
