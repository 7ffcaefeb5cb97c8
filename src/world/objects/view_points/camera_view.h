#pragma once

#include <vector>

#include "engine/scene/component.h"

/// One spot of a camera scene. The camera looks the way it faces.
class CameraViewPoint_VKT : public Component {
public:
    static void Describe(Fields<CameraViewPoint_VKT>& fields);

    Routine IEView();

    Event<> OnView;  ///< The camera has arrived.

private:
    float viewTime = 0;      ///< Game seconds that the camera stays.
    float viewDistance = 0;  ///< Metres behind the spot.
    bool smooth = false;     ///< A blend instead of a cut.
};

/// A camera scene: it shows its spots in turn while the player stands still.
class CameraViewGroup_VKT : public Component {
public:
    static void Describe(Fields<CameraViewGroup_VKT>& fields);

    Routine IEView();
    void View() { StartRoutine(IEView()); }

private:
    std::vector<Ref<CameraViewPoint_VKT>> viewPoints;
};

/// Takes the camera when it starts, for looking at a level.
class CameraPreviewPoint_VKT : public Component {
    void OnStart() override;
};
