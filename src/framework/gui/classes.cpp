#include "framework/gui/classes.h"

#include "engine/content/class_registry.h"
#include "framework/gui/button_scale.h"
#include "framework/gui/canvas_utilities.h"
#include "framework/gui/click_tutorial.h"
#include "framework/gui/rate_gui.h"
#include "framework/gui/setting_widgets.h"
#include "framework/gui/speech.h"
#include "framework/gui/timer.h"
#include "framework/gui/toggle_button.h"
#include "framework/gui/transition_gui.h"

void RegisterFrameworkGuiClasses(ClassRegistry& classes) {
    using namespace LumoExtension::GUI;
    classes.Add<RateGUI, RateStar, TransitionGUI>();
    classes.Add<ButtonScale, ToggleButton, AudioToggle, VibrateToggler, AudioSettingSlider, Timer>();
    classes.Add<AutoMatchCanvas, UpdateCanvasSafeSize, FpsLogger>();
    classes.Add<ClickTutorial, TutorialHoleController, Speech>();
}
