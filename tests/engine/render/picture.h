#pragma once

#include "engine/camera/camera.h"
#include "engine/render/primitive.h"
#include "support/stage.h"

/// A stage with a small screen and a camera at the origin that looks along +z.
class Picture : public Stage {
protected:
    Picture() {
        device.screen = {320, 180};
        Load("- {name: Eye, Camera: {}, ImageEffect: {}}");
    }

    /// The colour on screen where that point of the world is.
    Vector3 SeenAt(Vector3 point) {
        const glm::ivec2 pixel = Camera::Main()->WorldToScreenPoint(point);
        return Rgb(Shot().At(pixel.x, pixel.y));
    }

    static inline const Vector3 Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, Ahead{0, 0, 5};
};
