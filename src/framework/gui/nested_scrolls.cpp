/*
 * Two ways to share a drag between scroll views that lie inside each other. The nested scroll
 * decides at the start of a drag whether it or its parent gets it, and keeps to that until the
 * end. The other component listens to an event trigger and passes the steps on by the direction of
 * the drag, with an optional snapping scroll alongside.
 */
#include "framework/gui/nested_scrolls.h"

#include "engine/content/fields.h"
#include "engine/ui/event_trigger.h"
#include "framework/gui/scroll_snap_rect.h"

namespace LumoExtension::GUI {

ScrollRect* NestedChildScrollRect::GetScrollParent(const SceneObject& transform) {
    // The search starts one level up, so the scroll on this object itself is not found.
    return transform.Parent() ? transform.Parent()->GetInParents<ScrollRect>() : nullptr;
}

bool NestedChildScrollRect::IsPotentialParentDrag(Vector2 delta) const {
    if (!_parentScroll) return false;
    // A parent that scrolls both ways or neither takes every drag. Otherwise the longer axis
    // decides: for a horizontal parent, (-8, 3) goes to the parent, while a tie such as (5, 5)
    // stays here.
    if (_parentScroll->Horizontal() == _parentScroll->Vertical()) return true;
    const Vector2 length = glm::abs(delta);
    return _parentScroll->Horizontal() ? length.x > length.y : length.x < length.y;
}

void NestedChildScrollRect::OnInitializeDrag(const PointerEvent& event) {
    ScrollRect::OnInitializeDrag(event);
    // The direction is not known yet at this point, so both scrolls are prepared.
    if (_parentScroll) _parentScroll->OnInitializeDrag(event);
}

void NestedChildScrollRect::OnBeginDrag(const PointerEvent& event) {
    // Decided once per drag; a finger that changes direction midway does not switch scrolls, and
    // the parent gets its begin, moves and end as a full set.
    _draggingParent = IsPotentialParentDrag(event.delta);
    if (_draggingParent) {
        _parentScroll->OnBeginDrag(event);
    } else {
        ScrollRect::OnBeginDrag(event);
    }
}

void NestedChildScrollRect::OnDrag(const PointerEvent& event) {
    if (_draggingParent) {
        _parentScroll->OnDrag(event);
    } else {
        ScrollRect::OnDrag(event);
    }
}

void NestedChildScrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    // Clears the flag as it reads it, so the parent is told of the end only if it had the drag.
    if (std::exchange(_draggingParent, false)) _parentScroll->OnEndDrag(event);
}

void PropogateDrag::Describe(Fields<PropogateDrag>& fields) {
    fields.Add("horizontalScrollView", &PropogateDrag::horizontalScrollView).Required();
    fields.Add("scrollSnapRect", &PropogateDrag::scrollSnapRect);
    fields.Add("verticalScrollView", &PropogateDrag::verticalScrollView).Required();
    fields.Needs<EventTrigger>();
}

// The trigger's events reach this component only once this has run.
void PropogateDrag::RegisterEvent() {
    EventTrigger& trigger = *Object().Get<EventTrigger>();
    trigger.BeginDrag.Subscribe(this, &PropogateDrag::OnBeginDrag);
    trigger.Drag.Subscribe(this, &PropogateDrag::OnDrag);
    trigger.EndDrag.Subscribe(this, &PropogateDrag::OnEndDrag);
    trigger.InitializeDrag.Subscribe(this, &PropogateDrag::OnInitializeDrag);
    trigger.Scroll.Subscribe(this, &PropogateDrag::OnScroll);
    trigger.PointerDown.Subscribe(this, &PropogateDrag::OnPointerDown);
}

void PropogateDrag::OnBeginDrag(const PointerEvent& event) {
    // A tie counts as vertical. The choice holds until the next drag begins.
    isDragHorizontal = std::abs(event.delta.x) > std::abs(event.delta.y);
    Forward(&IDragHandler::OnBeginDrag, event);
}

void PropogateDrag::OnPointerDown(const PointerEvent& event) {
    if (!isDragHorizontal) verticalScrollView->OnScroll(event);
}

void PropogateDrag::Forward(void (IDragHandler::*step)(const PointerEvent&), const PointerEvent& event) {
    // The snapping scroll gets the step in addition to the chosen view, and before it; vertical
    // drags skip it.
    if (isDragHorizontal && scrollSnapRect) (scrollSnapRect.Get()->*step)(event);
    (ChosenView().*step)(event);
}

}  // namespace LumoExtension::GUI
