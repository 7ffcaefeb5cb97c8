/*
 * Runs tweens and sequences. `TweenPlayer` owns the states and advances those outside sequences in
 * the tween phase, while `Tween` handles merely refer to them. `Advance` adds time, and `Seek`
 * turns the total into a loop and a progress, shown through a motion or, for a sequence, through
 * its parts. Ending a tween only expires its state; the player erases it after its pass, so a
 * callback can end tweens during the update.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"

class TweenState : public Referable {
public:
    /// A tween on a sequence's timeline.
    struct Part {
        Ref<TweenState> tween;
        double start;
        // Its completion has run in this pass of the timeline. Cleared when the timeline goes back
        // before its end.
        bool done = false;
    };

    bool IsOver() const { return !GetLifetime().IsAlive() || !owner.IsAlive() || !target.IsAlive(); }
    bool IsEndless() const { return loops < 0; }
    /// Seconds from its start to its end.
    double Span() const { return duration * std::max(loops, 1); }
    void End() { Expire(); }

    void Advance(double seconds) {
        elapsed += seconds;
        // `Seek` runs callbacks, which may have killed this tween, and then it must not complete.
        if (!Seek(elapsed) || IsOver()) return;
        // Ended first, so that calling `Complete` inside the callback does not run it again.
        End();
        Invoke(onComplete);
    }

    void Begin() {
        if (std::exchange(begun, true) || !motion) return;
        // Set before the motion begins, because `Grow` reads it there.
        motion->onePass = loops <= 1 && !nested;
        const float distance = motion->Begin();
        // Until now `duration` held the speed: 10 units at 5 a second take 2 seconds. A speed of 0
        // ends at once.
        if (speedBased) duration = duration > 0 ? distance / duration : 0;
    }

    Lifetime owner, target;
    std::unique_ptr<Motion> motion;  ///< None for a sequence or a delayed call.
    // `duration` covers one loop.
    double duration = 0, elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    bool unscaled = false, speedBased = false;
    bool nested = false;  ///< Its sequence moves it.
    Callback onUpdate, onComplete;
    std::string id;
    // Sorted by start.
    std::vector<Part> parts;
    double lastAppendedAt = 0;

private:
    static constexpr double Tolerance = 1e-6;

    /// Shows the state at that time since the start. Answers whether that is the end.
    bool Seek(double time) {
        // A part whose start is still ahead shows nothing. The tolerance absorbs rounding when its
        // start is subtracted.
        if (time < -Tolerance) return false;
        Begin();
        const bool finished = !IsEndless() && time >= Span() - Tolerance;
        // Loops done, with the fraction of the current one. For 3 loops of 2 seconds, time 5 gives
        // 2.5: loop 2, progress 0.5. At time 6 the result is 3, and the loop index is held at 2,
        // so progress is 1 and not 0 of a fourth loop.
        const double passes = finished || duration <= 0 ? std::max(loops, 1) : std::max(time, 0.0) / duration;
        const long loop = static_cast<long>(passes) - (finished || duration <= 0 ? 1 : 0);
        const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;

        // A restarting sequence first plays the rest of the old pass, so that its remaining
        // callbacks run, then rewinds. Going back to -1 rather than 0 also readies parts of no
        // length that start at 0.
        if (std::exchange(shownLoop, loop) < loop && !parts.empty() && loopType == LoopType::Restart) {
            ShowParts(duration);
            ShowParts(-1);
        }
        const float progress = Evaluate(ease, backwards ? 1 - (passes - loop) : passes - loop);
        if (motion) {
            motion->backwards = backwards;
            motion->Apply(progress);
        }
        if (!parts.empty()) ShowParts(progress * duration);
        if (onUpdate) Invoke(onUpdate);
        return finished;
    }

    void ShowParts(double time) {
        if (std::exchange(shownTime, time) > time) {
            // Goes in reverse order, so that where parts share an object, the earliest one's state
            // is left standing.
            for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
                if (!part->tween || part->tween->IsOver() || !part->tween->begun) continue;
                // The timeline is still past this part's end, so its final state holds.
                if (time - part->start >= part->tween->Span()) continue;
                part->done = false;
                // Held at 0, since `Seek` ignores a negative time and would leave the part short
                // of its start.
                part->tween->Seek(std::max(time - part->start, 0.0));
            }
            return;
        }
        // Callbacks may insert parts or end the sequence, so both are checked at each step.
        for (size_t i = 0; i < parts.size() && !IsOver(); ++i) {
            TweenState* tween = parts[i].tween;
            if (parts[i].done || !tween || tween->IsOver() || !tween->Seek(time - parts[i].start)) continue;
            // The part is marked and not ended, so that another loop can play it again.
            parts[i].done = true;
            Invoke(tween->onComplete);
        }
    }

    bool begun = false;
    long shownLoop = 0;
    double shownTime = -1;
};

namespace {

class TweenPlayer : public Referable {
public:
    TweenPlayer() { Engine::Current().On(Phase::Tweens).Subscribe(this, &TweenPlayer::Update); }

    TweenState& Add(const Referable& owner, const Referable& target, float seconds) {
        // Held by pointer, so a state keeps its address when the list grows.
        TweenState& tween = *tweens.emplace_back(std::make_unique<TweenState>());
        tween.owner = owner.GetLifetime();
        tween.target = target.GetLifetime();
        tween.duration = std::max(seconds, 0.0f);
        return tween;
    }

    std::vector<std::unique_ptr<TweenState>> tweens;

private:
    void Update() {
        const double gameSeconds = Time::Delta(), realSeconds = Time::RealDelta();
        bool anyOver = false;
        // The count is fixed beforehand, so tweens that callbacks start wait for the next update.
        // Indexing withstands the list growing meanwhile.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            TweenState& tween = *tweens[i];
            const double seconds = tween.unscaled ? realSeconds : gameSeconds;
            // While the clock stands still, tweens do not advance, except those of no length,
            // which still finish.
            if (!tween.IsOver() && !tween.nested && (seconds > 0 || tween.Span() == 0)) tween.Advance(seconds);
            anyOver |= tween.IsOver();
        }
        if (anyOver) std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
    }
};

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    // The handle is empty once the tween is over, so this and the other setters then do nothing.
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (state) state->unscaled = unscaled;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (state) std::tie(state->loops, state->loopType) = std::pair{loops, type};
    return *this;
}

Tween Tween::SetSpeedBased(bool speedBased) const {
    if (state) state->speedBased = speedBased;
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (state) state->id = std::move(id);
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (state) state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (state) state->End();
}

void Tween::Complete() const {
    TweenState* tween = state;
    if (!tween || tween->IsOver() || tween->IsEndless()) return;
    // Must come before `Span`, as a speed-based tween learns its duration here.
    tween->Begin();
    tween->Advance(tween->Span());
}

Sequence Sequence::Append(Tween tween) const {
    if (!state) return *this;
    // The sequence's current end. After appending 2 seconds and joining 3, the next tween is
    // appended at 3.
    state->lastAppendedAt = state->duration;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const { return state ? Insert(state->lastAppendedAt, tween) : *this; }

Sequence Sequence::Insert(float seconds, Tween tween) const {
    if (!state || !tween.state) return *this;
    tween.state->nested = true;
    // The part now lives as long as the sequence, no longer as its first owner.
    tween.state->owner = state->GetLifetime();
    auto& parts = state->parts;
    // Placed after parts with the same start, so that they play in the order they were added.
    parts.insert(std::ranges::upper_bound(parts, seconds, {}, &TweenState::Part::start), {tween.state, seconds});
    // The span is read now, so the tween's loops must be set before it is inserted.
    state->duration = std::max(state->duration, seconds + tween.state->Span());
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    return state ? Append(Tweens::DelayedCall(state, 0, std::move(callback))) : *this;
}

namespace Tweens {

Tween Start(const Referable* owner, const Referable& target, std::unique_ptr<Motion> motion, float seconds) {
    TweenState& tween = Subsystem<TweenPlayer>().Add(*owner, target, seconds);
    tween.motion = std::move(motion);
    return Tween{&tween};
}

Tween DelayedCall(const Referable* owner, float seconds, Callback callback) {
    // The owner doubles as the target, and the call runs on real time unless the caller changes
    // that.
    return Start(owner, *owner, nullptr, seconds).SetUnscaled().OnComplete(std::move(callback));
}

Sequence NewSequence(const Referable* owner) {
    const Sequence sequence{&Subsystem<TweenPlayer>().Add(*owner, *owner, 0)};
    // The default ease would bend the whole timeline and shift the parts' timing.
    sequence.SetEase(Ease::Linear);
    return sequence;
}

void Kill(const std::string& id) {
    for (const auto& tween : Subsystem<TweenPlayer>().tweens) {
        // Tweens without an id hold an empty one, so an empty id must match nothing.
        if (!id.empty() && tween->id == id) tween->End();
    }
}

int Count() {
    // A sequence counts as one, without its parts.
    return std::ranges::count_if(Subsystem<TweenPlayer>().tweens,
                                 [](const auto& tween) { return !tween->IsOver() && !tween->nested; });
}

}  // namespace Tweens
