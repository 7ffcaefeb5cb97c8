#pragma once

#include "engine/content/template.h"
#include "framework/core/singleton.h"

class Button;
class Canvas;
class ClickTutorial;

namespace LumoExtension {

/// Pauses the game for as long as anyone holds a pause. It also hosts routines that must outlast their owner's
/// deactivation.
class LumoEManager : public AutoInstantiateSingletonLumo<LumoEManager> {
public:
    void Pause();
    /// One that matches no `Pause` takes the count below 0.
    void UnPause();
    bool IsPaused() const { return numPaused > 0; }

    /// What the last `UnPause` goes back to. Setting it also applies it at once.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value);

    /// Pauses until the button is clicked. While one is showing, a call is ignored and its `finish` never runs.
    void ShowClickTutorial(Canvas& canvas, Button& button, Callback finish = {});
    Template<ClickTutorial> GetTutorialTemplate();

private:
    int numPaused = 0;
    float timeScale = 1;
    Template<ClickTutorial> tutorialTemplate;
    bool isShowingClickTutorial = false;
};

}  // namespace LumoExtension
