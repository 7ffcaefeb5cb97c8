#pragma once

#include "engine/platform/input.h"
#include "engine/ui/pointer.h"

namespace LumoExtension::GestureExtension {

/// All zero for a finger that is not down.
inline Touch GetTouchByFingerID(int id) {
    const auto touch = std::ranges::find(Input::Touches(), id, &Touch::fingerId);
    return touch == Input::Touches().end() ? Touch{} : *touch;
}

/// Of the oldest finger; zero when none is down.
inline Vector3 TouchPosition() {
    return Input::Touches().empty() ? Vector3{} : Vector3{Input::Touches()[0].position, 0};
}

/// Whether any finger is over a graphic that catches touches.
inline bool IsMouseOverSceneObject() {
    return std::ranges::any_of(Input::Touches(), Pointers::IsOverCanvas, &Touch::fingerId);
}

}  // namespace LumoExtension::GestureExtension
