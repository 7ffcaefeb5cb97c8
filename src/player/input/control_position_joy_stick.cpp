/*
 * Feeds a touch area's pointer events to the movement stick and raises one movement vector in each
 * update. A press moves the stick under the finger before the stick sees the event, and drags and
 * releases are passed on after it. SetMainJoyStick can swap the stick, and takes this object's
 * subscriptions along.
 */
#include "player/input/control_position_joy_stick.h"

#include "engine/content/fields.h"
#include "engine/platform/input.h"
#include "engine/ui/rect_transform.h"
#include "player/input/input_manager.h"
#include "player/input/joystick.h"

void ControlPositionJoyStick::Describe(Fields<ControlPositionJoyStick>& fields) {
    fields.Add("_mJoyStick", &ControlPositionJoyStick::_mJoyStick).Required();
    fields.Add("disableWhenNotUse", &ControlPositionJoyStick::disableWhenNotUse);
    fields.Add("tutorial", &ControlPositionJoyStick::tutorial);
    fields.Needs<RectTransform>();
}

int ControlPositionJoyStick::StepOrder() const { return InputOrder::Readers; }

void ControlPositionJoyStick::OnCreate() {
    JoyStickParent = Object().Get<RectTransform>();
    SetMainJoyStick(*_mJoyStick);
}

void ControlPositionJoyStick::SetMainJoyStick(Joystick& joystick) {
    // At creation the old and the new stick are the same one. Unsubscribing first keeps a repeated
    // call from subscribing twice.
    if (Joystick* old = _mJoyStick) {
        for (Event<>* hook : {&old->OnPointerUpCallBack, &old->OnDragCallBack, &old->OnPointerDownCallBack})
            hook->Unsubscribe(this);
    }
    _mJoyStick = &joystick;
    JoyStickRect = joystick.Object().Get<RectTransform>();
    joystick.OnPointerUpCallBack.Subscribe(this, &ControlPositionJoyStick::OnPointerUpCallback);
    joystick.OnDragCallBack.Subscribe(this, &ControlPositionJoyStick::OnDragCallback);
    joystick.OnPointerDownCallBack.Subscribe(this, &ControlPositionJoyStick::OnPointerDownCallback);
    // Runs before the stick's SetUp, so an override must not count on the results of that call.
    Init();
    joystick.SetUp();
    joystick.Object().SetActive(!disableWhenNotUse);
}

void ControlPositionJoyStick::OnUpdate() {
    const Vector2 keys = Math::Normalized(Vector2{Input::Axis("Horizontal"), Input::Axis("Vertical")});
    // Normalised keys have a length of about 0 or 1, so the threshold only tells whether keys are
    // held.
    OnChangeMoveInput.Raise(Math::SqrLength(keys) < 0.1f ? _mJoyStick->Direction() : keys);
}

void ControlPositionJoyStick::OnPointerDown(const PointerEvent& event) {
    OnStartTouch.Raise();
    // The stick measures the finger from its ring, so it must move first, or the press would read
    // as a pull.
    JoyStickRect->Object().SetPosition(
        JoyStickParent->Object().TransformPoint({JoyStickParent->ScreenToLocal(event.position), 0}));
    _mJoyStick->OnPointerDown(event);
    _mJoyStick->Object().SetActive(true);
    if (tutorial) tutorial->SetActive(false);
}

void ControlPositionJoyStick::OnDrag(const PointerEvent& event) { _mJoyStick->Joystick::OnDrag(event); }

void ControlPositionJoyStick::OnPointerUp(const PointerEvent& event) {
    // Also reached with an empty event when the area is disabled or focus or pause changes,
    // perhaps with no finger down.
    _mJoyStick->OnPointerUp(event);
    _mJoyStick->Object().SetActive(!disableWhenNotUse);
}
