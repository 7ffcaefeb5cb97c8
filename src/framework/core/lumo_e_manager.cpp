#include "framework/core/lumo_e_manager.h"

#include "engine/content/resources.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "framework/gui/click_tutorial.h"

namespace LumoExtension {

void LumoEManager::Pause() {
    Time::SetScale(0);
    ++numPaused;
}

void LumoEManager::UnPause() {
    if (--numPaused <= 0) Time::SetScale(timeScale);
}

void LumoEManager::SetTimeScale(float value) {
    timeScale = value;
    Time::SetScale(value);
}

void LumoEManager::ShowClickTutorial(Canvas& canvas, Button& button, Callback finish) {
    if (std::exchange(isShowingClickTutorial, true)) return;
    Pause();
    const Callback resume = WhileAlive(this, [this, finish] {
        isShowingClickTutorial = false;
        UnPause();
        Invoke(finish);
    });
    PoolObjects::Ins()->Spawn(GetTutorialTemplate(), &canvas.Object()).Show(button, resume);
}

Template<ClickTutorial> LumoEManager::GetTutorialTemplate() {
    return tutorialTemplate = Resources::LoadTemplate<ClickTutorial>("Prefabs/ClickTutorial");
}

}  // namespace LumoExtension
