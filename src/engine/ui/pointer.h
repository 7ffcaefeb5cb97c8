#pragma once

#include "engine/core/math.h"

class Graphic;

/// What a finger, or the mouse, did. In pixels from the lower left.
struct PointerEvent {
    int fingerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;        ///< Since its last event; when a drag begins, since the press.
    Vector2 scrollDelta;  ///< Notches of the wheel.
};

// A gesture goes to the nearest object, from the graphic that was hit upwards, with an enabled handler of its kind, and
// there to every such handler. It stays with that object wherever the finger goes.

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the touch is cancelled, or becomes the drag of another object.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when the finger was lifted over what it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IDragHandler {
public:
    /// At the press, before it is known whether a drag follows.
    virtual void OnInitializeDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// False begins the drag at the slightest move.
    virtual bool UsesDragThreshold() const { return true; }

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEvent&) = 0;

protected:
    ~IScrollHandler() = default;
};

namespace Pointers {

/// The frontmost graphic that would catch a touch there.
Graphic* Raycast(Vector2 screenPoint);
/// False for a finger that is not down.
bool IsOverCanvas(int fingerId);

}  // namespace Pointers
