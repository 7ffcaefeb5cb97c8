#include "engine/camera/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/render/gl.h"
#include "engine/render/world_renderer.h"

namespace {

EngineLocal<std::vector<Camera*>> screenCameras;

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
    const Vector2 size = glm::max(PixelSize(), 1.0f);
    return size.x / size.y;
}

Matrix Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Matrix Camera::ProjectionMatrix() const {
    if (!orthographic) {
        return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), Aspect(), nearClip, farClip);
    }
    const float halfWidth = orthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector4 seen = ViewMatrix() * Vector4{point, 1};
    const Vector4 clip = ProjectionMatrix() * seen;
    return {clip.w == 0 ? Vector2{} : Vector2{clip} / clip.w * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3{PixelSize(), 1};
}

const Texture& Camera::DrawToTexture(glm::ivec2 pixels) {
    pixels = glm::clamp(pixels, 1, 2048);
    if (!target || target->Size() != pixels) target = std::make_unique<RenderTarget>(pixels);
    Subsystem<WorldRenderer>().DrawCutOut(*this, *target);
    return target->GetTexture();
}

void Camera::OnEnable() {
    if (!offscreen) screenCameras->push_back(this);
}

void Camera::OnDisable() { std::erase(*screenCameras, this); }

Vector2 Camera::PixelSize() const { return offscreen && target ? Vector2{target->Size()} : Screen::Size(); }
