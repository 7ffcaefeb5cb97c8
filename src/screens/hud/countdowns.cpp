/*
 * Drives three countdown displays from one shared linear tween, which falls from the given time to
 * 0 and hands the remaining seconds to a lambda in every frame. That lambda turns them into a
 * whole number, a fill or a colour, and the completion callback tells the caller. Each display
 * owns its tween and kills it before starting another, so two runs never write to the same text.
 */
#include "screens/hud/countdowns.h"

#include "engine/content/fields.h"
#include "engine/render/flat_renderers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hud/fill.h"

namespace {

constexpr float WarningSeconds = 3;

/// Hands `show` the seconds that are left, in every frame.
template <class Show>
Tween RunDown(const Component* owner, float time, Show show) {
    // The start value equals the duration, so with linear easing the value drops by exactly one
    // per second.
    const auto start = [time] { return time; };
    return Tweens::To(owner, *owner, start, show, 0.0f, time).SetEase(Ease::Linear);
}

// With 2.1 seconds left this gives "3"; "0" appears only when the time is fully up.
std::string WholeSeconds(float left) { return std::to_string(static_cast<int>(std::ceil(left))); }

}  // namespace

void CountDownGroup_VKT::Describe(Fields<CountDownGroup_VKT>& fields) {
    fields.Add("progressImage", &CountDownGroup_VKT::progressImage).Required();
    fields.Add("timeText", &CountDownGroup_VKT::timeText);
}

void CountDownGroup_VKT::CountDown(float time, Callback finish) {
    progressImage->SetFillAmount(1);
    tween.Kill();
    tween = RunDown(this, time, [this, time](float left) {
        if (timeText) timeText->SetText(WholeSeconds(left));
        progressImage->SetFillAmount(FillShare(left, time));
    });
    tween.OnComplete(std::move(finish));
}

void TimeCounter_VKT::Describe(Fields<TimeCounter_VKT>& fields) {
    fields.Add("text", &TimeCounter_VKT::text).Required();
    fields.Add("warningColor", &TimeCounter_VKT::warningColor);
    fields.Add("progressImage", &TimeCounter_VKT::progressImage).Required();
}

void TimeCounter_VKT::CountDown(float time, Callback finish) {
    Object().SetActive(true);
    tween.Kill();
    tween = RunDown(this, time, [this, time](float left) {
        text->SetText(WholeSeconds(left));
        // Since 3.01 still reads "4" and 3.0 reads "3", the colour changes together with the
        // digit.
        text->SetColor(left > WarningSeconds ? Color{1, 1, 1} : warningColor);
        progressImage->SetFillAmount(FillShare(left, time));
    });
    // Hiding comes before `finish`, because `finish` may start a new countdown, which shows the
    // object again. In the reverse order that new countdown would be hidden.
    tween.OnComplete([this, finish] {
        Object().SetActive(false);
        Invoke(finish);
    });
}

void TimeCounter_VKT::StopCountDown() {
    tween.Kill();
    Object().SetActive(false);
}

void TextCountdown_VKT::Describe(Fields<TextCountdown_VKT>& fields) {
    fields.Add("timeText", &TextCountdown_VKT::timeText).Required();
}

void TextCountdown_VKT::CountDown(float time, Callback finish) {
    tween.Kill();
    tween = RunDown(this, time, [this](float left) { timeText->SetText(WholeSeconds(left)); });
    tween.OnComplete(std::move(finish));
}
