/*
 * Plays a list of lines one at a time, typing each out with a tween. NextSpeech moves the index on
 * and starts a line, FinishLine marks it as complete, and then either a tap or the timer in
 * OnUpdate calls NextSpeech again. Past the last line the conversation ends and the object is
 * hidden.
 */
#include "framework/gui/speech.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/string_extension.h"

using namespace LumoExtension;

void Speech::Describe(Fields<Speech>& fields) {
    fields.Add("mainButton", &Speech::mainButton).Required();
    fields.Add("speechText", &Speech::speechText).Required();
    fields.Add("timeDoText", &Speech::timeDoText).AtLeast(0);
    fields.Add("maxTimeWait", &Speech::maxTimeWait).AtLeast(0);
    fields.Add("isTutoring", &Speech::isTutoring);
}

void Speech::OnStart() { mainButton->OnClick.Subscribe(this, &Speech::OnClick); }

void Speech::OnUpdate() {
    if (!isTexting && Time::Now() > timeFinish + maxTimeWait) NextSpeech();
}

void Speech::StartConversation(std::vector<std::string> contents, Callback finish) {
    conversationContents = std::move(contents);
    onFinishConversation = std::move(finish);
    // NextSpeech adds one before it reads, so the first line is 0.
    conversationIndex = -1;
    Object().SetActive(true);
    NextSpeech();
}

void Speech::NextSpeech() {
    // A tween still typing the old line would write over the new one.
    textingTween.Kill();
    // An empty list fails this test at once, and goes straight to the finish callback.
    isTexting = ++conversationIndex < std::ssize(conversationContents);
    if (!isTexting) {
        FinishConversation();
        return;
    }
    speechText->SetText("");
    // At 0.05 seconds a character, a line of 20 takes 1 second.
    textingTween = Tweens::Type(this, *speechText, Line(), timeDoText * StringExtension::Length(Line()))
                       .SetEase(Ease::Linear)
                       .OnComplete([this] { FinishLine(); });
}

void Speech::FinishConversation() {
    Invoke(onFinishConversation);
    Object().SetActive(false);
}

void Speech::OnClick() {
    if (isTexting) {
        textingTween.Kill();
        speechText->SetText(Line());
        FinishLine();
    } else {
        NextSpeech();
    }
}

std::string Speech::Line() const { return StringExtension::WithLineBreaks(conversationContents[conversationIndex]); }

void Speech::FinishLine() {
    isTexting = false;
    // The wait in OnUpdate counts from here, whether the line was typed out or completed by a tap.
    timeFinish = Time::Now();
}
