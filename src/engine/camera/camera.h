#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

class RenderTarget;
class Texture;

/// A view of the world along its object's forward axis.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);
    Camera();
    ~Camera() override;

    /// The one that draws the screen: of the running cameras that are not `offscreen`, the one enabled last.
    static Camera* Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    bool IsOrthographic() const { return orthographic; }
    /// Half the height that an orthographic camera shows.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    float FarClip() const { return farClip; }
    LayerMask CullingMask() const { return cullingMask; }
    /// Width over height of what it draws into.
    float Aspect() const;

    Matrix ViewMatrix() const;
    Matrix ProjectionMatrix() const;
    /// x and y from 0 to 1 across the view; z in metres ahead of the camera, negative behind it.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    /// The same with x and y in pixels.
    Vector3 WorldToScreenPoint(Vector3 point) const;

    /// Draws its layers on a transparent background, premultiplied and upright, into a texture of its own for that
    /// size, which lasts for this frame and the next whatever other sizes are drawn meanwhile. Only while drawing: it
    /// changes any GL state, and leaves the screen bound.
    const Texture& DrawToTexture(glm::ivec2 pixels);
    /// What it drew at that size in this frame, or none.
    const Texture* DrawnInThisFrame(glm::ivec2 pixels) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vector2 PixelSize() const;

    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 5;
    float nearClip = 0.1f;
    float farClip = 600;
    LayerMask cullingMask = LayerMask{Layer::Preview}.Inverted();
    bool offscreen = false;  ///< Draws only through `DrawToTexture`.

    struct Picture {
        std::unique_ptr<RenderTarget> target;
        long drawnInFrame = -1;
    };
    std::vector<Picture> pictures;  ///< One for each size asked for in this frame or the last.
    glm::ivec2 drawnSize{0};        ///< Of the picture drawn last.
};
