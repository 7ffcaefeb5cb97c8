/*
 * Turns a camera's settings and its object's pose into matrices and screen points, and draws its
 * view into textures. Enabling a camera that is not `offscreen` puts it at the back of
 * `screenCameras`, where `Main` finds it. `DrawToTexture` keeps a picture for each size and notes
 * the last size drawn, from which an offscreen camera takes its aspect and so its projection.
 */
#include "engine/camera/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/render/gl.h"
#include "engine/render/world_renderer.h"

namespace {

EngineLocal<std::vector<Camera*>> screenCameras;
/// Pixels on a side of a picture drawn into a texture: more than a view on any screen, and as much as every GLES 3
/// device can hold.
constexpr int LargestPicture = 2048;

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("fieldOfView", &Camera::fieldOfView).Between(1, 179);
    fields.Add("orthographic", &Camera::orthographic);
    fields.Add("orthographicSize", &Camera::orthographicSize).Positive();
    fields.Add("nearClip", &Camera::nearClip).Positive();
    fields.Add("farClip", &Camera::farClip);
    fields.Add("cullingMask", &Camera::cullingMask);
    fields.Add("offscreen", &Camera::offscreen);
    fields.Check("farClip", "must lie beyond nearClip",
                 [](const Camera& self) { return self.farClip > self.nearClip; });
}

Camera::Camera() = default;
Camera::~Camera() = default;

Camera* Camera::Main() { return screenCameras->empty() ? nullptr : screenCameras->back(); }

float Camera::Aspect() const {
    // At least one pixel a side, so that a window without height does not divide by zero.
    const Vector2 size = glm::max(PixelSize(), 1.0f);
    return size.x / size.y;
}

Matrix Camera::ViewMatrix() const {
    // The translation applies to a point first, then the inverse rotation. The object's scale
    // plays no part.
    return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Matrix Camera::ProjectionMatrix() const {
    if (!orthographic) {
        // Clamped again because `SetFieldOfView` takes any number, past the range in `Describe`.
        return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), Aspect(), nearClip, farClip);
    }
    const float halfWidth = orthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector4 seen = ViewMatrix() * Vector4{point, 1};
    const Vector4 clip = ProjectionMatrix() * seen;
    // In perspective w is the depth, so it is 0 in the camera's own plane, where x and y come out
    // as 0. Otherwise -1 to 1 becomes 0 to 1. Behind the camera x and y are mirrored, so look at z
    // first.
    return {clip.w == 0 ? Vector2{} : Vector2{clip} / clip.w * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3{PixelSize(), 1};
}

const Texture& Camera::DrawToTexture(glm::ivec2 pixels) {
    pixels = glm::clamp(pixels, 1, LargestPicture);
    // In frame 10 this drops what was last drawn in frame 8 or before and keeps frame 9.
    const long frame = Time::FrameCount();
    // A view may still show what it was handed in this frame, whatever size another asks for.
    std::erase_if(pictures, [frame](const Picture& each) { return each.drawnInFrame < frame - 1; });
    auto picture = std::ranges::find(pictures, pixels, [](const Picture& each) { return each.target->Size(); });
    if (picture == pictures.end()) picture = pictures.insert(picture, {std::make_unique<RenderTarget>(pixels)});
    drawnSize = pixels;
    Subsystem<WorldRenderer>().DrawCutOut(*this, *picture->target);
    picture->drawnInFrame = frame;
    return picture->target->GetTexture();
}

const Texture* Camera::DrawnInThisFrame(glm::ivec2 pixels) const {
    // The same clamp as in `DrawToTexture`, or a request for 4096 pixels would never match its
    // picture of 2048.
    pixels = glm::clamp(pixels, 1, LargestPicture);
    for (const Picture& each : pictures) {
        if (each.target->Size() == pixels && each.drawnInFrame == Time::FrameCount()) return &each.target->GetTexture();
    }
    return nullptr;
}

void Camera::OnEnable() {
    if (!offscreen) screenCameras->push_back(this);
}

void Camera::OnDisable() { std::erase(*screenCameras, this); }

// An offscreen camera that has drawn nothing yet goes by the screen too.
Vector2 Camera::PixelSize() const { return offscreen && drawnSize.x > 0 ? Vector2{drawnSize} : Screen::Size(); }
