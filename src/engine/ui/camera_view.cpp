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

void CameraView::Paint(CanvasPainter& painter) const {
    const Rect area = GetRectTransform().LocalRect();
    // By the canvas's scale alone, so that the texture keeps its size while a popup grows.
    const glm::ivec2 pixels = glm::round(area.size * Object().GetInParents<Canvas>()->ScaleFactor());
    if (!camera || !camera->IsActiveAndEnabled() || pixels.x <= 0 || pixels.y <= 0) return;
    painter.Flush();  // or a full atlas would flush it into the middle of the camera's picture
    painter.Picture(area, camera->DrawToTexture(pixels), GetColor());
}
