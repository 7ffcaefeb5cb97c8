#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Image;
class Text;
class WorldText;

// These count game seconds, rounded up. A new countdown replaces the running one, whose `finish` then never comes.

/// A fill that runs out.
class CountDownGroup_VKT : public Component {
public:
    static void Describe(Fields<CountDownGroup_VKT>& fields);

    void CountDown(float time, Callback finish = {});

private:
    Ref<Image> progressImage;
    Ref<Text> timeText;  ///< May be none.
    Tween tween;
};

/// Shows only while it counts, and warns of the last three seconds.
class TimeCounter_VKT : public Component {
public:
    static void Describe(Fields<TimeCounter_VKT>& fields);

    void CountDown(float time, Callback finish = {});
    void StopCountDown();

private:
    Ref<Text> text;
    Color warningColor;
    Ref<Image> progressImage;
    Tween tween;
};

/// A number in the world.
class TextCountdown_VKT : public Component {
public:
    static void Describe(Fields<TextCountdown_VKT>& fields);

    void CountDown(float time, Callback finish = {});

private:
    Ref<WorldText> timeText;
    Tween tween;
};
