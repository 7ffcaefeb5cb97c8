/*
 * Keeps the outermost canvas matched to the screen: its size is the screen divided by its scale,
 * so the two multiplied give the screen again. A nested canvas is not fitted and takes its scale
 * factor from the outermost one. Enabling a canvas fits it before it joins the canvas system.
 */
#include "engine/ui/canvas.h"

#include "engine/camera/camera.h"
#include "engine/content/fields.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas_system.h"

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Inherit<CanvasElement>();
    fields.Add("sortOrder", &Canvas::sortOrder);
    fields.Add("renderMode", &Canvas::renderMode);
    fields.Add("worldCamera", &Canvas::worldCamera);
}

void Canvas::SetWorldCamera(Camera* camera) { worldCamera = camera; }

bool Canvas::IsRoot() const { return !Outer(); }

bool Canvas::IsShown() const {
    // A canvas with no world camera does not count as switched off, whatever its mode.
    const bool cameraIsOff = worldCamera && !worldCamera->IsActiveAndEnabled();
    return IsActiveAndEnabled() && !(renderMode == RenderMode::ScreenSpaceCamera && cameraIsOff);
}

float Canvas::ScaleFactor() const {
    const Canvas* outer = Outer();
    return outer ? outer->ScaleFactor() : Object().LocalScale().x;
}

void Canvas::FitToScreen() {
    const Vector2 screen = Screen::Size();
    // A screen of no size would make the scaler answer 0, and the division below would fail, so
    // the last fit stays.
    if (screen.x <= 0 || screen.y <= 0 || !IsRoot()) return;

    const auto* scaler = Object().Get<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFor(screen) : 1;
    if (Object().LocalScale() != Vector3(scale)) Object().SetLocalScale(Vector3(scale));
    RectTransform& area = GetRectTransform();
    area.SetSizeDelta(screen / scale);
    area.SetAnchoredPosition(screen * area.Pivot());
}

void Canvas::OnEnable() {
    FitToScreen();
    Subsystem<CanvasSystem>().Add(*this);
}

const Canvas* Canvas::Outer() const { return Object().Parent() ? Object().Parent()->GetInParents<Canvas>() : nullptr; }

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("designSize", &CanvasScaler::designSize).Positive();
    fields.Add("match", &CanvasScaler::match).Between(0, 1);
    fields.Needs<Canvas>();
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    const Vector2 ratio = screen / designSize;
    // A 2560 by 720 screen against a 1280 by 720 design has the ratios 2 and 1. With no match the
    // scale is 1, with match 0 it is 2, and with 0.5 it is about 1.41.
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}
