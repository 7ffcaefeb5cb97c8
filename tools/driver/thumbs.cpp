/*
 * Turns wishes such as a running direction or a held button into queued touches on the HUD. Stick,
 * camera and button each have a finger of their own, so they can be down together, and each finger
 * remembers where it was pressed and where it is now. Callers repeat `Steer`, `LookAlong` and
 * `Hold` over many frames, since each call presses, moves or lifts according to what the input
 * reports as down.
 */
#include "driver/thumbs.h"

#include "engine/camera/camera.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/gui/gui_controller.h"
#include "player/input/control_position_joy_stick.h"
#include "player/input/joystick.h"
#include "player/input/touch_panel.h"
#include "screens/hud/play_gui.h"

namespace {

// Differs from the ids of the three held fingers, so a tap does not disturb them.
constexpr int TappingFinger = 1'000'013;

SceneObject& Hud() { return LumoExtension::GUI::GUIController::Ins()->GetGUI<PlayGUIC_VKT>()->Object(); }

float CameraYaw() { return Camera::Main()->Object().EulerAngles().y; }

/// A point of the screen where a touch reaches a `Handler`, looked for from the middle row outwards.
template <class Handler>
std::optional<Vector2> PointOver() {
    for (float y : {0.4f, 0.3f, 0.55f, 0.2f}) {
        for (float x : {0.2f, 0.6f, 0.3f, 0.7f}) {
            Vector2 point = Screen::Size() * Vector2{x, y};
            // Asks what a touch would really hit, so a point covered by some other graphic is
            // passed over.
            const Graphic* hit = Pointers::Raycast(point);
            if (hit && hit->Object().GetInParents<Handler>()) return point;
        }
    }
    return std::nullopt;
}

float StickRadius() {
    Joystick* joystick = Hud().GetInChildren<Joystick>(true);
    const Ref<RectTransform> ring = *SchemaOf<Joystick>().FindField("background")->As<Ref<RectTransform>>(joystick);
    return ring->ScreenRect().size.x / 2;
}

std::optional<Vector2> MiddleOf(const std::string& name) {
    const SceneObject* object = Hud().Find(name);
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    return object->Get<RectTransform>()->ScreenRect().Center();
}

}  // namespace

// Asks the input instead of keeping a flag, so a touch that was cancelled counts as up and is
// pressed anew by the next call that needs it.
bool Thumbs::Finger::IsDown() const { return std::ranges::count(Input::Touches(), id, &Touch::fingerId) > 0; }

void Thumbs::Finger::Down(Vector2 point) { Input::QueueTouch({TouchEvent::Kind::Down, id, pressedAt = at = point}); }

void Thumbs::Finger::Move(Vector2 point) { Input::QueueTouch({TouchEvent::Kind::Move, id, at = point}); }

void Thumbs::Finger::Up() {
    if (IsDown()) Input::QueueTouch({TouchEvent::Kind::Up, id, at});
}

void Thumbs::Steer(Vector3 direction) {
    if (!stick.IsDown()) {
        const std::optional<Vector2> point = PointOver<ControlPositionJoyStick>();
        if (!point) return;
        stick.Down(*point);
    }
    // Cuts the direction to length 1, then turns it from world to camera space. With the camera's
    // yaw at 90 degrees, a direction of (3, 0, 0) becomes (1, 0, 0) and then (0, 0, 1), which
    // moves the stick by one radius along the screen's y.
    const Vector3 seen = Math::Euler(0, -CameraYaw(), 0) * Math::MoveTowards({}, Math::Flat(direction), 1);
    stick.Move(stick.pressedAt + Vector2{seen.x, seen.z} * StickRadius());
}

void Thumbs::LookAlong(Vector3 direction) {
    constexpr float PixelsPerDegreeSecond = 12, FastestDrag = 700;
    const float error = Math::DeltaAngle(CameraYaw(), glm::degrees(std::atan2(direction.x, direction.z)));
    // Lets go when within 4 degrees, or when the drag has covered a quarter of the screen's width,
    // 320 of 1280 pixels. Resetting `at` clears that distance, without which no new drag could
    // begin; it has to follow `Up`, which sends the old position.
    if (std::abs(error) < 4 || std::abs(camera.at.x - camera.pressedAt.x) > Screen::Size().x / 4) {
        camera.Up();
        camera.at = camera.pressedAt;
    } else if (camera.IsDown()) {
        // In pixels per second: an error of 20 degrees gives 240, which is 4 pixels in a frame of
        // 1/60 s, and from about 58 degrees on the speed stays at 700.
        const float speed = std::clamp(error * PixelsPerDegreeSecond, -FastestDrag, FastestDrag);
        camera.Move(camera.at + Vector2{speed * Time::RealDelta(), 0});
    } else if (const std::optional<Vector2> point = PointOver<UITouchPanel_VKT>()) {
        camera.Down(*point);
    }
}

void Thumbs::Hold(const std::string& name) {
    // If the object was not on show, the name is remembered but the finger is up, so the next call
    // tries again.
    if (name == heldButton && button.IsDown()) return;
    button.Up();
    heldButton = name;
    if (const std::optional<Vector2> point = name.empty() ? std::nullopt : MiddleOf(name)) button.Down(*point);
}

void Thumbs::Tap(Vector2 point) {
    for (const auto kind : {TouchEvent::Kind::Down, TouchEvent::Kind::Up})
        Input::QueueTouch({kind, TappingFinger, point});
}

void Thumbs::TapHud(const std::string& button) {
    if (const std::optional<Vector2> point = MiddleOf(button)) Tap(*point);
}

void Thumbs::Lift() {
    for (Finger* finger : {&stick, &camera, &button}) finger->Up();
}
