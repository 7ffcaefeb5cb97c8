#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Button;
class Text;

/// A bubble that types out line after line on the game clock. A tap completes a line, or goes on to the next.
class Speech : public Component {
public:
    static void Describe(Fields<Speech>& fields);

    /// A "_" in a line breaks it.
    void StartConversation(std::vector<std::string> contents, Callback finish = {});
    void NextSpeech();
    void FinishConversation();
    void OnClick();

private:
    void OnStart() override;
    void OnUpdate() override;
    std::string Line() const;
    void FinishLine();

    Ref<Button> mainButton;
    Ref<Text> speechText;
    float timeDoText = 0;     ///< Seconds for each character.
    float maxTimeWait = 1;    ///< Seconds that a finished line stays.
    bool isTutoring = false;  ///< For authors only.

    std::vector<std::string> conversationContents;
    int conversationIndex = 0;
    Callback onFinishConversation;
    Tween textingTween;
    bool isTexting = false;
    double timeFinish = 0;
};
