/*
 * Adds the GUI's component classes to a class registry, grouped by theme, through a single
 * function.
 */
#include "framework/gui/classes.h"

#include "engine/content/class_registry.h"
#include "framework/gui/button_scale.h"
#include "framework/gui/canvas_utilities.h"
#include "framework/gui/click_tutorial.h"
#include "framework/gui/followers.h"
#include "framework/gui/nested_scrolls.h"
#include "framework/gui/point_bar.h"
#include "framework/gui/rate_gui.h"
#include "framework/gui/scroll_snap_rect.h"
#include "framework/gui/select_level.h"
#include "framework/gui/setting_widgets.h"
#include "framework/gui/speech.h"
#include "framework/gui/timer.h"
#include "framework/gui/toggle_button.h"
#include "framework/gui/transition_gui.h"

// A new component of this folder needs its header above and its name in one of these lists. Class
// templates appear only through a concrete class: `BasicFP` stands here for `UIFollowPoint`. The
// two using directives cover most namespaces, while `GetPointBar` lies in another one and is
// spelled out.
void RegisterFrameworkGuiClasses(ClassRegistry& registry) {
    using namespace LumoExtension::GUI;
    using namespace LumoExtension::LevelScroll;
    registry.Add<RateGUI, RateStar, TransitionGUI>();
    registry.Add<ButtonScale, ToggleButton, AudioToggle, VibrateToggler, AudioSettingSlider, Timer>();
    registry.Add<AutoMatchCanvas, UpdateCanvasSafeSize, FpsLogger, ToggleAlphaGroup>();
    registry.Add<ClickTutorial, TutorialHoleController, Speech>();
    registry.Add<TransformFollowerManager, TransformFollowerUI, BasicFP>();
    registry.Add<LumoExtension::UI::GetPointBar, JumpIcon, ImageFillFollow>();
    registry.Add<ScrollSnapRect, NestedChildScrollRect, PropogateDrag>();
    registry.Add<SelectLevelPanel, SelectLevelItemRow, SelectLevelItem>();
}
