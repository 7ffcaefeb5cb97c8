/*
 * Follows each finger from its press to its release as a gesture, and calls the handlers on the
 * way. Press fixes the two receivers, one for the press and one for the drag, which may be
 * different objects; Move and Release use those and never look for new ones. The wheel has no
 * gesture: its receiver is found afresh each time.
 */
#include "engine/ui/pointer_router.h"

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_system.h"

namespace {

/// How far a finger may wander and still be tapping, as a fraction of the screen's shorter side.
constexpr float DragThreshold = 0.018f;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const SceneObject* object) {
    std::vector<Ref<Handler>> found;
    if (!object) return found;
    for (const auto& component : object->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsActiveAndEnabled()) found.emplace_back(handler, *component);
    }
    return found;
}

// Null when nothing was hit or no object upwards has an enabled handler; Send then calls nothing.
template <class Handler>
SceneObject* Receiver(const Graphic* hit) {
    SceneObject* object = hit ? &hit->Object() : nullptr;
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

template <class Handler>
void Send(const SceneObject* receiver, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    // The list is complete before the first call, so a handler that an earlier one disables is
    // still called. Each reference is tested right before its call, as an earlier handler may have
    // destroyed its component.
    for (const Ref<Handler>& handler : HandlersOn<Handler>(receiver)) {
        if (handler) (handler.Get()->*call)(event);
    }
}

bool BeginsDrag(const SceneObject& dragged, Vector2 travel) {
    const Vector2 screen = Screen::Size();
    // On a screen of 1080 by 1920 a drag begins after 0.018 * 1080 = 19.44 pixels, or at once if
    // any one handler does without the threshold.
    return glm::length(travel) >= DragThreshold * std::min(screen.x, screen.y) ||
           !std::ranges::all_of(HandlersOn<IDragHandler>(&dragged), &IDragHandler::UsesDragThreshold);
}

}  // namespace

void PointerRouter::Route() {
    // A copy, since a handler may take the focus away and so cancel the touches.
    for (const TouchEvent& touch : std::vector(Input::TouchEvents())) {
        if (touch.kind == TouchEvent::Kind::Down) {
            gestures[touch.fingerId] = Press(touch.fingerId, touch.position);
            continue;
        }
        const auto gesture = gestures.find(touch.fingerId);
        // Nothing is known of a finger whose press did not come through here, or whose gesture has
        // ended.
        if (gesture == gestures.end()) continue;
        // An up may carry a new position, so the drag gets this last move before its end. A
        // cancelled touch stays where it was.
        if (touch.kind != TouchEvent::Kind::Cancel) Move(gesture->second, touch.position);
        if (touch.kind == TouchEvent::Kind::Move) continue;
        Release(gesture->second, touch.kind == TouchEvent::Kind::Up);
        gestures.erase(gesture);
    }

    if (const Input::Wheel wheel = Input::GetWheel(); wheel.notches != Vector2{}) {
        Send(Receiver<IScrollHandler>(Pointers::Raycast(wheel.position)), &IScrollHandler::OnScroll,
             {.position = wheel.position, .scrollDelta = wheel.notches});
    }
}

PointerRouter::Gesture PointerRouter::Press(int fingerId, Vector2 position) {
    const Graphic* hit = Pointers::Raycast(position);
    // Both receivers are settled before any handler runs, so nothing OnPointerDown changes can
    // alter who gets the drag.
    const Gesture gesture{{fingerId, position, position}, Receiver<IPressHandler>(hit), Receiver<IDragHandler>(hit)};
    Send(gesture.pressed, &IPressHandler::OnPointerDown, gesture.event);
    Send(gesture.dragged, &IDragHandler::OnInitializeDrag, gesture.event);
    return gesture;
}

void PointerRouter::Move(Gesture& gesture, Vector2 position) {
    PointerEvent& event = gesture.event;
    if (position == event.position) return;
    event.delta = position - event.position;
    event.position = position;
    if (!gesture.dragged) return;

    if (!gesture.isDragging) {
        // Counts from the press, so the travel below the threshold is not lost: pressed at 100 and
        // moved to 110, then 125, the drag begins with 25 and not 15.
        event.delta = position - event.pressPosition;
        if (!BeginsDrag(*gesture.dragged, event.delta)) return;
        gesture.isDragging = true;
        if (gesture.pressed != gesture.dragged) {
            // Cleared before the call, so that Release sends this object neither a second up nor a
            // click. An object that takes both press and drag keeps its press.
            Send(std::exchange(gesture.pressed, nullptr), &IPressHandler::OnPointerUp, event);
        }
        Send(gesture.dragged, &IDragHandler::OnBeginDrag, event);
    }
    Send(gesture.dragged, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release(const Gesture& gesture, bool mayClick) {
    const PointerEvent& event = gesture.event;
    // Decided before the up is sent, as its handlers may change what lies under the finger.
    // Receivers are compared, not graphics, so lifting over another graphic of the same object
    // still clicks.
    const bool clicks =
        mayClick && gesture.pressed && Receiver<IPressHandler>(Pointers::Raycast(event.position)) == gesture.pressed;
    Send(gesture.pressed, &IPressHandler::OnPointerUp, event);
    if (clicks) Send(gesture.pressed, &IPressHandler::OnPointerClick, event);
    if (gesture.isDragging) Send(gesture.dragged, &IDragHandler::OnEndDrag, event);
}
