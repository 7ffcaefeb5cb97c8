#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/primitive.h"
#include "engine/scene/layer.h"

class Camera;

/// A convex volume: what a projection sees.
class Frustum {
public:
    explicit Frustum(const Matrix& worldToClip);

    bool Touches(const BoundingSphere& sphere) const {
        const Vector4 center{sphere.center, 1};
        return std::ranges::all_of(planes,
                                   [&](const Vector4& plane) { return glm::dot(plane, center) > -sphere.radius; });
    }

private:
    std::array<Vector4, 6> planes;
};

/// Where a camera's shadow map is centred. It moves on only once the centre that suits the camera has strayed far
/// enough from it, so that the shadows of what stands still can be drawn once and kept.
class ShadowAnchor {
public:
    /// Metres across the sunlight and along it that the centre may stray by.
    static constexpr float Slack = 2.5f, DepthSlack = 10;

    Vector3 Follow(Vector3 focus, Vector3 sunDirection);

private:
    std::optional<Vector3> centre;
    Vector3 sun;
};

/// All that is fixed for one picture of the world.
struct View {
    /// Metres from the middle of the shadowed area to its edge.
    static constexpr float ShadowReach = 19;
    /// Metres from the middle of the shadow map to its edge: as far beyond the shadowed area as an anchored map may
    /// lag behind it, so that the shadows end where they would without the anchor.
    static constexpr float ShadowMapReach = ShadowReach + ShadowAnchor::Slack;
    /// Texels of 3.7 cm.
    static constexpr int ShadowMapSide = 1160;

    /// Without an anchor, the shadow map is centred where it suits the camera best.
    View(const Camera& camera, glm::ivec2 pixels, const Atmosphere& air, ShadowAnchor* anchor = nullptr);
    /// A square, orthographic picture of `span` metres to a side, of what lies within `ShadowReach` of `center`.
    View(Vector3 center, Quaternion rotation, float span, int pixels, const Atmosphere& air);

    /// Metres ahead of the camera.
    float Depth(Vector3 point) const { return glm::dot(point - eye, forward); }
    float PixelsPerMetre(float depth) const { return orthographic ? focalLength : focalLength / std::max(depth, 0.1f); }
    /// Gives, for a point, how much fog lies before it: 0 where the fog starts and 1 where it hides everything.
    Vector4 FogPlane() const {
        return Vector4{forward, Depth({}) - atmosphere.fogStart} / (atmosphere.fogEnd - atmosphere.fogStart);
    }
    /// Where the eye is, or, in a parallel projection, the way towards it with w = 0.
    Vector4 EyePoint() const { return orthographic ? Vector4{-forward, 0} : Vector4{eye, 1}; }
    /// False also for what is lost in the fog, smaller than a pixel, or wholly behind what `hidden` holds.
    bool Sees(const BoundingSphere& sphere) const;

    glm::ivec2 size;
    Atmosphere atmosphere;
    LayerMask layers;
    Vector3 eye, right, up, forward;
    bool orthographic;
    float focalLength;  ///< In pixels.
    Matrix worldToClip, worldToShadow;
    /// The middle of the shadowed area, on the shadow map from 0 to 1, which is the map's own but where it is anchored.
    Vector2 shadowMiddle;
    Frustum frustum, shadowFrustum;
    /// Rectangles of the picture, in its pixels, that something laid over it will hide.
    std::vector<Rect> hidden;

private:
    /// Whether all that the eye sees of it lies within one of the hidden rectangles.
    bool IsHidden(const BoundingSphere& sphere) const;
};
