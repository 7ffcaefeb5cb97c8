#include "engine/ui/camera_view.h"

#include "engine/camera/camera.h"
#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"

void CameraView::Describe(Fields<CameraView>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("camera", &CameraView::camera);
}

void CameraView::SetCamera(Camera* value) { camera = value; }

glm::ivec2 CameraView::Pixels() const {
    if (!camera || !camera->IsActiveAndEnabled()) return {};
    // By the canvas's scale alone, so that the texture keeps its size while a popup grows.
    return glm::round(GetRectTransform().LocalRect().size * Object().GetInParents<Canvas>()->ScaleFactor());
}

void CameraView::DrawPicture() {
    const glm::ivec2 pixels = Pixels();
    if (pixels.x > 0 && pixels.y > 0) camera->DrawToTexture(pixels);
}

void CameraView::Paint(CanvasPainter& painter) const {
    const glm::ivec2 pixels = Pixels();
    if (pixels.x <= 0 || pixels.y <= 0) return;
    painter.Flush();  // or a full atlas would flush it into the middle of the camera's picture
    // Asked for anew, since another view of the camera may have had it draw at another size since.
    const Texture* drawn = camera->DrawnInThisFrame(pixels);
    painter.Picture(GetRectTransform().LocalRect(), drawn ? *drawn : camera->DrawToTexture(pixels), GetColor());
}
