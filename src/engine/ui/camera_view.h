#pragma once

#include "engine/ui/graphic.h"

class Camera;

/// Shows what a second camera sees, over whatever lies behind the rectangle.
class CameraView : public Graphic {
public:
    static void Describe(Fields<CameraView>& fields);

    void SetCamera(Camera* value);
    void Paint(CanvasPainter& painter) const override;

private:
    Ref<Camera> camera;
};
