/*
 * Implements timers that their owner polls, and a counter that lets through one check in several.
 * A successful Call runs the virtual ResetNextTime, where the derived timers add their delay to
 * the current time.
 */
#include "framework/core/callers.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace LumoExtension {

bool CooldownTimer::CanCall() const { return Time::Now() > nextTime; }

// The base ResetNextTime does nothing, so a plain CooldownTimer keeps passing until its owner
// calls SetNextTime.
bool CooldownTimer::Call() {
    if (!CanCall()) return false;
    ResetNextTime();
    return true;
}

// Subtracting as doubles before narrowing keeps the small difference exact even when the clock is
// large.
float CooldownTimer::GetTimeLeft() const { return static_cast<float>(nextTime - Time::Now()); }

void FixedCooldownTimer::Describe(Fields<FixedCooldownTimer>& fields) {
    fields.Add("timeDelay", &FixedCooldownTimer::timeDelay).AtLeast(0);
    fields.Add("fixedTime", &FixedCooldownTimer::fixedTime);
}

double FixedCooldownTimer::CurrentTime() const { return fixedTime ? Time::FixedNow() : Time::Now(); }

void RandomCooldownTimer::Describe(Fields<RandomCooldownTimer>& fields) {
    fields.Add("timeDelayMin", &RandomCooldownTimer::timeDelayMin).AtLeast(0);
    fields.Add("timeDelayMax", &RandomCooldownTimer::timeDelayMax).AtLeast(0);
    fields.Add("fixedTime", &RandomCooldownTimer::fixedTime);
}

double RandomCooldownTimer::CurrentTime() const { return fixedTime ? Time::FixedNow() : Time::Now(); }

void RandomCooldownTimer::SetTime(float timeMin, float timeMax) {
    timeDelayMin = timeMin;
    timeDelayMax = timeMax;
}

void RandomCooldownTimer::ResetNextTime() { SetNextTime(CurrentTime() + Random().Range(timeDelayMin, timeDelayMax)); }

}  // namespace LumoExtension

void FrameDelayer::Describe(Fields<FrameDelayer>& fields) {
    fields.Add("delayNumber", &FrameDelayer::delayNumber).AtLeast(0);
}

// With delayNumber 2, count runs 0, 1, 2, so the checks give false, false, true and then start
// over.
bool FrameDelayer::Check() {
    const bool passes = count >= delayNumber;
    count = passes ? 0 : count + 1;
    return passes;
}
