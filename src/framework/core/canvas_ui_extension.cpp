/*
 * Helpers for sizing images, moving pivots and placing canvas elements over world points.
 */
#include "framework/core/canvas_ui_extension.h"

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace LumoExtension::CanvasUIExtension {

void SetSprite(Image& image, Sprite* sprite) {
    image.SetSprite(sprite);
    image.SetNativeSize();
}

void SetPivot(RectTransform* rectTransform, Vector2 pivot) {
    if (!rectTransform) return;
    SceneObject& object = rectTransform->Object();
    // This is how far the pivot itself travels: from 0 to 0.5 across a width of 200 is 100.
    const Vector2 shift = rectTransform->Size() * (pivot - rectTransform->Pivot());
    const Vector3 position = object.LocalPosition() + Vector3{shift, 0};
    rectTransform->SetPivot(pivot);
    object.SetLocalPosition(position);
}

Vector2 ConvertToCanvasAnchorPos(Vector3 worldPosition, const Camera& camera, const RectTransform& canvasRect) {
    // Viewport coordinates run from 0 to 1, so (0.75, 0.5) on a 1000x600 canvas becomes (250, 0).
    return (Vector2(camera.WorldToViewportPoint(worldPosition)) - 0.5f) * canvasRect.Size();
}

}  // namespace LumoExtension::CanvasUIExtension
