/*
 * Input that arrives through the Queue functions gathers in the `next` fields, and `BeginFrame`
 * moves it into the current ones at the input phase, so a question asked twice in a frame gets the
 * same answer. Touch events are replayed one by one through `Apply`, which keeps the list of
 * fingers in step with the events it reports. Losing the focus takes the same path: `ReleaseAll`
 * only changes what is queued, and the next `BeginFrame` carries it out.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <bitset>

#include "engine/core/engine.h"
#include "engine/core/names.h"

namespace {

class InputState : public Referable {
public:
    InputState() {
        Engine::Current().On(Phase::Input).Subscribe(this, &InputState::BeginFrame);
        Engine::Current().OnFocusChanged.Subscribe(this, [this](bool focused) {
            if (!focused) ReleaseAll();
        });
    }

    using Keys = std::bitset<EnumNames<Key>.size()>;
    Keys held, pressed;
    std::vector<Touch> touches;
    std::vector<TouchEvent> events;
    Input::Wheel wheel;

    Keys nextHeld, nextPressed;
    std::vector<TouchEvent> nextEvents;
    Input::Wheel nextWheel;

private:
    void BeginFrame() {
        pressed = std::exchange(nextPressed, {});
        held = nextHeld | pressed;  // a key that went down and up between two frames still counts once
        wheel = std::exchange(nextWheel, {});
        events.clear();
        for (const TouchEvent& event : std::exchange(nextEvents, {})) Apply(event);
    }

    void Apply(const TouchEvent& event) {
        const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
        if (event.kind == TouchEvent::Kind::Down) {
            // Down, down for one finger is reported as down, cancel, down. The inner call erases
            // the entry, so `touch` is invalid after it.
            if (touch != touches.end()) Apply({TouchEvent::Kind::Cancel, event.fingerId, touch->position});
            touches.push_back({event.fingerId, event.position});
        } else if (touch == touches.end()) {
            // No touch is open for this finger, so its event is not reported either.
            return;
        } else if (event.kind == TouchEvent::Kind::Move) {
            touch->position = event.position;
        } else {
            touches.erase(touch);
        }
        events.push_back(event);
    }

    void ReleaseAll() {
        nextHeld = nextPressed = {};
        nextEvents.clear();
        // `touches` is as of the last `BeginFrame`: a down queued since then is dropped unreported
        // and needs no cancel.
        for (const Touch& touch : touches)
            nextEvents.push_back({TouchEvent::Kind::Cancel, touch.fingerId, touch.position});
    }
};

InputState& State() { return Subsystem<InputState>(); }

}  // namespace

namespace Input {

bool IsHeld(Key key) { return State().held[static_cast<size_t>(key)]; }

bool WasPressed(Key key) { return State().pressed[static_cast<size_t>(key)]; }

float Axis(std::string_view name) {
    const auto either = [](Key a, Key b) { return IsHeld(a) || IsHeld(b) ? 1.0f : 0.0f; };
    if (name == "Horizontal") return either(Key::D, Key::Right) - either(Key::A, Key::Left);
    return name == "Vertical" ? either(Key::W, Key::Up) - either(Key::S, Key::Down) : 0;
}

const std::vector<Touch>& Touches() { return State().touches; }

const std::vector<TouchEvent>& TouchEvents() { return State().events; }

Wheel GetWheel() { return State().wheel; }

void QueueKey(Key key, bool down) {
    InputState& state = State();
    const auto index = static_cast<size_t>(key);
    // A repeated down while the key is held is no new press.
    if (down && !state.nextHeld[index]) state.nextPressed[index] = true;
    state.nextHeld[index] = down;
}

void QueueTouch(TouchEvent event) { State().nextEvents.push_back(event); }

// Notches add up until the next frame, while the last position wins.
void QueueWheel(Wheel wheel) { State().nextWheel = {State().nextWheel.notches + wheel.notches, wheel.position}; }

}  // namespace Input
