/*
 * Fits a camera's view to the shape of the screen. The component remembers the authored sizes when
 * it is created, then multiplies them by the ratio between the current screen's proportions and
 * the default ones.
 */
#include "framework/core/camera_extension.h"

#include "engine/camera/camera.h"
#include "engine/content/fields.h"
#include "engine/platform/application.h"

namespace CameraExtension {

// The orthographic size is half the visible height: size 5 at aspect 2 shows 20 by 10.
Vector2 GetSize(const Camera& camera) { return Vector2{camera.Aspect(), 1} * (2 * camera.OrthographicSize()); }

float GetCurrentRatio(AutoSizeMatchType matchType) { return GetDefaultRatio(matchType, Screen::Size()); }

float GetDefaultRatio(AutoSizeMatchType matchType, Vector2 defaultScreen) {
    return matchType == AutoSizeMatchType::Width ? defaultScreen.x / defaultScreen.y
                                                 : defaultScreen.y / defaultScreen.x;
}

// Matching Width, a 2400x1080 screen against 1920x1080 gives 2.222 / 1.778 = 1.25, so an
// orthographic size of 5 becomes 6.25.
float GetSizeRatioByScreen(AutoSizeMatchType matchType, Vector2 defaultScreen) {
    if (Screen::Size().x <= 0 || Screen::Size().y <= 0) return 1;
    return GetCurrentRatio(matchType) / GetDefaultRatio(matchType, defaultScreen);
}

}  // namespace CameraExtension

namespace LumoExtension {

void AutoSizeCamera::Describe(Fields<AutoSizeCamera>& fields) {
    fields.Add("defaultScreen", &AutoSizeCamera::defaultScreen).Positive();
    fields.Add("matchType", &AutoSizeCamera::matchType);
    fields.Needs<Camera>();
}

void AutoSizeCamera::OnCreate() {
    mainCamera = Object().Get<Camera>();
    // Read these before UpdateSize overwrites them; scaling from the stored originals keeps
    // repeated updates from compounding.
    defaultOrthoSize = mainCamera->OrthographicSize();
    defaultFieldOfView = mainCamera->FieldOfView();
    UpdateSize();
}

void AutoSizeCamera::UpdateSize() {
    const float ratio = CameraExtension::GetSizeRatioByScreen(matchType, defaultScreen);
    mainCamera->SetOrthographicSize(ratio * defaultOrthoSize);
    mainCamera->SetFieldOfView(ratio * defaultFieldOfView);
}

}  // namespace LumoExtension
