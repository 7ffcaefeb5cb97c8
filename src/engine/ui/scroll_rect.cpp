/*
 * Moves the content's anchored position by drag, wheel and leftover velocity, and keeps it within
 * the view's ends or lets it stretch a little past them. Drag events place the content at once,
 * while `OnLateUpdate` measures its speed during a drag and otherwise hands over to `Coast`, which
 * slows it and brings it back. `Overshoot` is the shared test for how far a position lies past an
 * end. Last, `OnLateUpdate` compares with what it recorded before and raises the event.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"

namespace {

// Rates of exponential decay, per second.
constexpr float Friction = 2.5f;
constexpr float SpringBack = 12;
constexpr float OvershootFriction = 30;
constexpr float VelocitySmoothing = 20;

constexpr float RestingSpeed = 4;
constexpr float UnitsPerNotch = 80;

/// How far the content follows a pull past its end: ever less, and never as far as the view is long.
float Stretch(float pull, float viewLength) {
    // A pull of 100 in a view of 400 gives 20000 / 450, about 44. The test for zero avoids 0 / 0
    // when the view has no length.
    return pull == 0 ? 0 : 0.5f * pull * viewLength / (viewLength + 0.5f * std::abs(pull));
}

}  // namespace

void ScrollRect::Describe(Fields<ScrollRect>& fields) {
    fields.Inherit<CanvasElement>();
    fields.Add("content", &ScrollRect::content).Required();
    fields.Add("horizontal", &ScrollRect::horizontal);
    fields.Add("vertical", &ScrollRect::vertical);
    fields.Add("elastic", &ScrollRect::elastic);
    fields.Add("inertia", &ScrollRect::inertia);
}

void ScrollRect::OnInitializeDrag(const PointerEvent&) { velocity = {}; }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    drag = Drag{event.fingerId, GetRectTransform().ScreenToLocal(event.position), content->AnchoredPosition()};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!drag || drag->fingerId != event.fingerId) return;
    const RectTransform& view = GetRectTransform();
    // Reckoned from where the drag began, so the stretch added below does not feed into the next
    // pull.
    const Vector2 wanted = drag->content + (view.ScreenToLocal(event.position) - drag->finger) * Axes();
    const Vector2 pull = Overshoot(wanted);
    const Vector2 stretch{Stretch(pull.x, view.Size().x), Stretch(pull.y, view.Size().y)};
    content->SetAnchoredPosition(wanted - pull + (elastic ? stretch : Vector2{}));
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (drag && drag->fingerId == event.fingerId) drag.reset();
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    if (event.scrollDelta == Vector2{}) return;
    const Vector2 notches = event.scrollDelta;
    MoveWithinEnds((vertical ? -notches : Vector2(notches.y - notches.x, 0)) * UnitsPerNotch);
}

void ScrollRect::OnDisable() {
    drag.reset();
    velocity = {};
}

void ScrollRect::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!drag) {
        Coast(seconds);
    } else if (inertia && seconds > 0) {
        const Vector2 measured = (content->AnchoredPosition() - lastPosition) / seconds;
        velocity = Math::Mix(measured, velocity, std::exp(-VelocitySmoothing * seconds));
    }

    if (content->AnchoredPosition() == lastPosition && GetRectTransform().Size() == lastViewSize) return;
    lastPosition = content->AnchoredPosition();
    lastViewSize = GetRectTransform().Size();
    OnScrolled.Raise();
}

Vector2 ScrollRect::Overshoot(Vector2 position) const {
    const Rect view = GetRectTransform().LocalRect();
    // Content smaller than the view rests where its pivot says.
    const Vector2 size = glm::max(content->Size(), view.size);
    // Where the pivot would be, found without moving the content.
    const Vector2 pivot = Vector2(content->Object().LocalPosition()) + position - content->AnchoredPosition();
    const Vector2 min = pivot - content->Pivot() * size;
    // At most one term counts on an axis, since `size` is no smaller than the view. For a view
    // from 0 to 400 and content of 1000, a lower edge at 30 gives 30, and one at -650 gives -50.
    return (glm::max(min - view.position, 0.0f) + glm::min(min + size - view.Max(), 0.0f)) * Axes();
}

void ScrollRect::MoveWithinEnds(Vector2 step) {
    const Vector2 wanted = content->AnchoredPosition() + step * Axes();
    content->SetAnchoredPosition(wanted - Overshoot(wanted));
}

void ScrollRect::Coast(float seconds) {
    seconds = std::min<float>(seconds, Time::LongestFrame);
    Vector2 position = content->AnchoredPosition() + velocity * Axes() * seconds;
    const Vector2 overshoot = Overshoot(position);
    for (int axis : {0, 1}) {
        const bool isPastEnd = std::abs(overshoot[axis]) > 0.001f;
        velocity[axis] *= std::exp(-(isPastEnd ? OvershootFriction : Friction) * seconds);
        if (std::abs(velocity[axis]) < RestingSpeed) velocity[axis] = 0;
        if (!isPastEnd) continue;
        const bool springs = elastic && std::abs(overshoot[axis]) > 0.5f;
        // At 60 frames a second the spring takes off about 18% of the overshoot each frame; the
        // last half unit, or all of it when not elastic, goes at once.
        position[axis] -= overshoot[axis] * (springs ? 1 - std::exp(-SpringBack * seconds) : 1);
    }
    content->SetAnchoredPosition(position);
}
