#pragma once

template <class T>
class Fields;

namespace LumoExtension {

template <class T>
struct Pair {
    static void Describe(Fields<Pair>& fields) {
        fields.Add("First", &Pair::First);
        fields.Add("Second", &Pair::Second);
    }

    T First{}, Second{};
};

/// A rate limiter on the game clock, polled by its owner. It never fires while the game is paused.
class CooldownTimer {
public:
    virtual ~CooldownTimer() = default;

    bool CanCall() const;
    /// True on the first poll after the next time has passed, which also schedules the one after.
    bool Call();
    virtual void ResetNextTime() {}
    void SetNextTime(double time) { nextTime = time; }
    /// Negative once the time has passed.
    float GetTimeLeft() const;

private:
    double nextTime = 0;
};

class FixedCooldownTimer : public CooldownTimer {
public:
    static void Describe(Fields<FixedCooldownTimer>& fields);

    explicit FixedCooldownTimer(float delay = 0) : timeDelay(delay) {}

    double CurrentTime() const;
    void SetDelayTime(float time) { timeDelay = time; }
    void SetTimeDelay(float time) { timeDelay = time; }
    void ResetNextTime() override { SetNextTime(CurrentTime() + timeDelay); }

private:
    float timeDelay;         ///< Seconds.
    bool fixedTime = false;  ///< Schedule from the latest physics step.
};

class RandomCooldownTimer : public CooldownTimer {
public:
    static void Describe(Fields<RandomCooldownTimer>& fields);

    RandomCooldownTimer() = default;
    RandomCooldownTimer(float timeMin, float timeMax) { SetTime(timeMin, timeMax); }
    explicit RandomCooldownTimer(Pair<float> config) { SetConfig(config); }

    float TimeDelayMin() const { return timeDelayMin; }
    float TimeDelayMax() const { return timeDelayMax; }
    double CurrentTime() const;
    void SetTime(float timeMin, float timeMax);
    void SetConfig(Pair<float> config) { SetTime(config.First, config.Second); }
    void ResetNextTime() override;

private:
    float timeDelayMin = 0;  ///< Seconds.
    float timeDelayMax = 0;
    bool fixedTime = false;  ///< Schedule from the latest physics step.
};

// The older names, which the game still uses. They are deprecated in words only, since warnings fail the build.
using Caller = CooldownTimer;
using DelayCaller = FixedCooldownTimer;         ///< Deprecated: "Use FixedCooldownTimer Instead".
using RandomDelayCaller = RandomCooldownTimer;  ///< Deprecated: "Use RandomCooldownTimer Instead".

}  // namespace LumoExtension

/// Passes on every (`delayNumber` + 1)-th check.
class FrameDelayer {
public:
    static void Describe(Fields<FrameDelayer>& fields);

    explicit FrameDelayer(int framesToSkip = 0) : delayNumber(framesToSkip) {}

    bool Check();

private:
    int delayNumber;
    int count = 0;
};
