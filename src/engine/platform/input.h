#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Up, Down, Left, Right,
};
// clang-format on

/// A finger on the screen. The mouse is one more finger.
struct Touch {
    int fingerId = 0;
    Vector2 position;  ///< Pixels from the lower left.
};

struct TouchEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    int fingerId = 0;
    Vector2 position;
};

/// Keys and fingers as they are in this frame. Losing the focus releases the keys and cancels the touches.
namespace Input {

bool IsHeld(Key key);
/// Went down in this frame.
bool WasPressed(Key key);
/// "Horizontal" or "Vertical": -1, 0 or 1, from WASD and the arrows.
float Axis(std::string_view name);

/// The fingers that are down, oldest first.
const std::vector<Touch>& Touches();
/// What the fingers did since the last frame. Every finger's events run down, moves, then up or cancel.
const std::vector<TouchEvent>& TouchEvents();
/// Notches that the mouse wheel turned since the last frame, and where the mouse was.
struct Wheel {
    Vector2 notches, position;
};
Wheel GetWheel();

// For the window and the driver: what arrives takes effect in the next frame.
void QueueKey(Key key, bool down);
void QueueTouch(TouchEvent event);
void QueueWheel(Wheel wheel);

}  // namespace Input
