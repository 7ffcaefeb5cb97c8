#pragma once

#include <map>

#include "engine/core/ref.h"
#include "engine/ui/pointer.h"

class SceneObject;

/// Turns each frame's touches into the calls of the pointer handlers.
class PointerRouter {
public:
    void Route();

private:
    struct Gesture {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    static Gesture Press(int fingerId, Vector2 position);
    static void Move(Gesture& gesture, Vector2 position);
    static void Release(const Gesture& gesture, bool mayClick);

    std::map<int, Gesture> gestures;  ///< By finger.
};
