/*
 * Four independent components that adapt or inspect a canvas. The width or height match is chosen
 * once at creation, whereas the safe area is polled every frame and applied only when it changes.
 * The other two run from their updates: one counts frames into a text, the other sets a group's
 * alpha from held and pressed keys.
 */
#include "framework/gui/canvas_utilities.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace LumoExtension::GUI {

void AutoMatchCanvas::Describe(Fields<AutoMatchCanvas>& fields) {
    fields.Add("defaultWidth", &AutoMatchCanvas::defaultWidth).Positive();
    fields.Add("defaultHeight", &AutoMatchCanvas::defaultHeight).Positive();
    fields.Needs<CanvasScaler>();
}

void AutoMatchCanvas::OnCreate() {
    const Vector2 screen = Screen::Size();
    // Compares the two aspect ratios by cross-multiplying, which needs no division. With 720 x
    // 1280, a 1536 x 2048 screen gives 1966080 > 1474560 and so 1; a 1080 x 1920 screen is a tie
    // and gives 0.
    Object().Get<CanvasScaler>()->SetMatch(screen.x * defaultHeight > defaultWidth * screen.y ? 1 : 0);
}

void UpdateCanvasSafeSize::Describe(Fields<UpdateCanvasSafeSize>& fields) { fields.Needs<RectTransform>(); }

void UpdateCanvasSafeSize::OnCreate() {
    Panel = Object().Get<RectTransform>();
    Refresh();
}

void UpdateCanvasSafeSize::Refresh() {
    const Rect safeArea = Screen::SafeArea();
    const Vector2 screen = Screen::Size();
    // The area is stored only after this check, so one that arrives while the screen has no size
    // is tried again next frame.
    if (safeArea == LastSafeArea || screen.x <= 0 || screen.y <= 0) return;
    LastSafeArea = safeArea;
    // Anchors are fractions of the screen: an area from (0, 100) to (1000, 1900) on a 1000 x 2000
    // screen gives (0, 0.05) and (1, 0.95).
    Panel->SetAnchors(safeArea.position / screen, safeArea.Max() / screen);
}

void FpsLogger::Describe(Fields<FpsLogger>& fields) {
    fields.Add("showFps", &FpsLogger::showFps);
    fields.Add("fpsText", &FpsLogger::fpsText).Required();
    fields.Add("goodFpsColor", &FpsLogger::goodFpsColor);
    fields.Add("badFpsColor", &FpsLogger::badFpsColor);
    fields.Add("goodFps", &FpsLogger::goodFps);
}

void FpsLogger::OnUpdate() {
    if (!showFps) {
        fpsText->SetText("");
        return;
    }
    ++fpsCount;
    if (Time::Now() <= nextTime) return;
    fpsText->SetColor(fpsCount >= goodFps ? goodFpsColor : badFpsColor);
    fpsText->SetText("FPS: " + std::to_string(fpsCount));
    fpsCount = 0;
    nextTime = Time::Now() + 1;
}

}  // namespace LumoExtension::GUI

void ToggleAlphaGroup::Describe(Fields<ToggleAlphaGroup>& fields) { fields.Needs<CanvasGroup>(); }

void ToggleAlphaGroup::OnStart() { canvasGroup = Object().Get<CanvasGroup>(); }

void ToggleAlphaGroup::OnUpdate() {
    if (!Input::IsHeld(Key::U)) return;
    if (Input::WasPressed(Key::Digit1)) canvasGroup->SetAlpha(0);
    if (Input::WasPressed(Key::Digit2)) canvasGroup->SetAlpha(1);
}
