#pragma once

#include "engine/core/math.h"

class Camera;
class Image;
class RectTransform;
class Sprite;

namespace LumoExtension::CanvasUIExtension {

/// Also gives the image the sprite's own size.
void SetSprite(Image& image, Sprite* sprite);

/// For a graphic or a sprite renderer.
template <class T>
void SetAlpha(T& target, float alpha) {
    target.SetColor(target.GetColor().WithAlpha(alpha));
}

/// The rectangle, which may be none, stays where it is on the screen.
void SetPivot(RectTransform* rectTransform, Vector2 pivot);
/// Where a point of the world shows, measured from the middle of the canvas.
Vector2 ConvertToCanvasAnchorPos(Vector3 worldPosition, const Camera& camera, const RectTransform& canvasRect);

}  // namespace LumoExtension::CanvasUIExtension
