#pragma once

#include <string>

#include "engine/scene/component.h"

class Text;

namespace LumoExtension::GUI {

/// The largest unit shown.
enum class TimerType { hour, minute, second };

/// Counts real seconds down to 1 in the text on its object, also while that is inactive.
class Timer : public Component {
public:
    static void Describe(Fields<Timer>& fields);

    /// Replaces a running countdown, whose `finish` then never comes.
    void CountDown(int second, Callback finish = {});
    /// Holds it after the current second, or ends it.
    void StopCountDown(bool completely = false);
    void ContinueCountDown() { isStop = false; }
    void AddSecond(int second) { currentSecond += second; }
    void SetType(TimerType value) { type = value; }

    /// One less than what is shown.
    int CurrentSecond() const { return currentSecond; }
    Text& CountDownText();
    static std::string GetCountDownFormat(int second, TimerType type = TimerType::second);

private:
    static Routine IECountDown(Ref<Timer> timer, Callback finish);

    TimerType type = TimerType::hour;
    Ref<Text> countDownText;
    RoutineHandle ieCountDown;
    bool isStop = false;
    int currentSecond = 0;
};

}  // namespace LumoExtension::GUI
