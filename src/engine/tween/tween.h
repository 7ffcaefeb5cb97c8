#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

class TweenState;

enum class LoopType {
    Restart,
    Yoyo,  ///< Every second loop runs backwards.
};

/// A running tween, sequence or delayed call, made by a function of `Tweens`. Empty by default, and harmless once it
/// is over, so a stored one can be killed without a test. A routine can `co_await` it.
///
/// It first moves in the next tween update, and takes its start value then. It goes on while its object is inactive,
/// and ends, without completing, when its owner or its target is destroyed.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<TweenState> running) : state(running) {}

    Tween SetEase(Ease ease) const;
    /// True for real time, false for the game clock.
    Tween SetUnscaled(bool unscaled = true) const;
    /// -1 is endless; 0 counts as 1.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// The duration was given as a speed: units, or degrees, a second.
    Tween SetSpeedBased(bool speedBased = true) const;
    Tween SetId(std::string id) const;
    Tween OnUpdate(Callback callback) const;
    /// Runs when the tween is already over.
    Tween OnComplete(Callback callback) const;

    bool IsActive() const { return state.Get() != nullptr; }
    /// Ends it where it is, without its completion.
    void Kill() const;
    /// Jumps to the end and runs the completion. An endless tween goes on.
    void Complete() const;

    Wait operator co_await() const {
        return Wait::Until([running = state] { return running.Get() == nullptr; });
    }

protected:
    friend class Sequence;
    Ref<TweenState> state;
};

/// Tweens laid on one timeline. They take the sequence's clock, and are neither speed-based nor endless.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After all that is there.
    Sequence Append(Tween tween) const;
    /// Together with the one appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float seconds, Tween tween) const;
    Sequence AppendCallback(Callback callback) const;
};
