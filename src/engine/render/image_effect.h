#pragma once

#include "engine/scene/component.h"

/// Changes the whole picture of the main camera, on whose object it sits. The canvas stays clear.
class ImageEffect : public Component {
public:
    static void Describe(Fields<ImageEffect>& fields);

    bool vignette = false;
    Color vignetteColor{0.02f, 0.30f, 0.55f, 0.85f};  ///< In the corners; the middle gets a third of it.
    bool blur = false;
};
