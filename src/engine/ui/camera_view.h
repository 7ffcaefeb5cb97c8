#pragma once

#include "engine/ui/graphic.h"

class Camera;

/// Shows what a second camera sees, over whatever lies behind the rectangle.
class CameraView : public Graphic {
public:
    static void Describe(Fields<CameraView>& fields);

    void SetCamera(Camera* value);
    /// Has the camera draw its picture for this frame now, before the world: drawn in the middle of the canvas, it
    /// would wait for the rasteriser to finish all of the world first.
    void DrawPicture();
    void Paint(CanvasPainter& painter) const override;

private:
    /// Of the size it is shown at, or none.
    glm::ivec2 Pixels() const;

    Ref<Camera> camera;
};
