/*
 * Passes pointer calls on to whoever listens to its events. As it implements all three handler
 * interfaces, its object becomes the receiver of presses, drags and scrolling alike, and objects
 * above it get none of them, even where an event has no listener. UsesDragThreshold is not
 * overridden, so BeginDrag waits for the threshold.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

/// Takes every gesture on its object and raises it as an event.
class EventTrigger : public Component, public IPressHandler, public IDragHandler, public IScrollHandler {
public:
    Event<const PointerEvent&> PointerDown, PointerUp, PointerClick;
    Event<const PointerEvent&> InitializeDrag, BeginDrag, Drag, EndDrag;
    Event<const PointerEvent&> Scroll;

private:
    void OnPointerDown(const PointerEvent& event) override { PointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { PointerUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { PointerClick.Raise(event); }
    void OnInitializeDrag(const PointerEvent& event) override { InitializeDrag.Raise(event); }
    void OnBeginDrag(const PointerEvent& event) override { BeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { Drag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { EndDrag.Raise(event); }
    void OnScroll(const PointerEvent& event) override { Scroll.Raise(event); }
};
