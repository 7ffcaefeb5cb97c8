#pragma once

#include "engine/scene/component.h"

class Camera;

enum class AutoSizeMatchType { Width, Height };

namespace CameraExtension {

/// The width and height of the world that an orthographic camera shows.
Vector2 GetSize(const Camera& camera);

/// The matched side of the screen over its other side.
float GetCurrentRatio(AutoSizeMatchType matchType);
float GetDefaultRatio(AutoSizeMatchType matchType, Vector2 defaultScreen);
/// 1 while the screen has no area.
float GetSizeRatioByScreen(AutoSizeMatchType matchType, Vector2 defaultScreen);

}  // namespace CameraExtension

namespace LumoExtension {

/// Scales its camera's view, once, by how the screen's shape differs from the one it was authored for.
class AutoSizeCamera : public Component {
public:
    static void Describe(Fields<AutoSizeCamera>& fields);

    void UpdateSize();

private:
    void OnCreate() override;

    Ref<Camera> mainCamera;
    Vector2 defaultScreen{1920, 1080};
    AutoSizeMatchType matchType = AutoSizeMatchType::Width;
    float defaultOrthoSize = 0;
    float defaultFieldOfView = 0;
};

}  // namespace LumoExtension
