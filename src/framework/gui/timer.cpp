/*
 * Counts whole seconds down in a text, one step per real second. CountDown stores the number and
 * starts a coroutine on LumoEManager, which does the rest. The other methods steer that coroutine
 * only through currentSecond and isStop, which it reads afresh each round.
 */
#include "framework/gui/timer.h"

#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "framework/core/date_time_extension.h"
#include "framework/core/lumo_e_manager.h"

namespace LumoExtension::GUI {

void Timer::Describe(Fields<Timer>& fields) {
    fields.Add("type", &Timer::type);
    fields.Add("countDownText", &Timer::countDownText);
    fields.Needs<Text>();
}

void Timer::CountDown(int second, Callback finish) {
    currentSecond = second;
    ieCountDown.Stop();
    // Zero or less leaves the text as it was and runs finish within this call.
    if (second > 0) {
        ieCountDown = LumoEManager::Ins()->StartRoutine(IECountDown(this, std::move(finish)));
    } else {
        Invoke(finish);
    }
}

void Timer::StopCountDown(bool completely) {
    if (completely) {
        ieCountDown.Stop();
    } else {
        isStop = true;
    }
}

Text& Timer::CountDownText() {
    if (!countDownText) countDownText = Object().Get<Text>();
    return *countDownText;
}

std::string Timer::GetCountDownFormat(int second, TimerType type) {
    if (type == TimerType::hour) return DateTimeExtension::GetHourFormat(second);
    return type == TimerType::minute ? DateTimeExtension::GetMinuteFormat(second) : std::to_string(second);
}

// Runs on the pause manager, and so may outlive the timer.
Routine Timer::IECountDown(Ref<Timer> timer, Callback finish) {
    while (timer && timer->currentSecond > 0) {
        // With 3 the text shows 3, 2, 1, and currentSecond is already 2 beside the 3; finish runs
        // a second after the 1 appears.
        timer->CountDownText().SetText(GetCountDownFormat(timer->currentSecond--, timer->type));
        co_await Wait::RealSeconds(1);
        co_await Wait::Until([timer] { return !timer || !timer->isStop; });
    }
    if (timer) Invoke(finish);
}

}  // namespace LumoExtension::GUI
