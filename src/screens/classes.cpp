/*
 * Adds the screens and their list items to the class registry. The HUD, settings and shop have
 * functions of their own, which are called at the end, so one call covers them all.
 */
#include "screens/classes.h"

#include "engine/content/class_registry.h"
#include "screens/chapters/chapter_gui.h"
#include "screens/chapters/home_gui.h"
#include "screens/chapters/map_gui.h"
#include "screens/hud/classes.h"
#include "screens/hud/play_gui.h"
#include "screens/popups/check_point_gui.h"
#include "screens/popups/gift_gui.h"
#include "screens/popups/grant_guis.h"
#include "screens/popups/save_game_gui.h"
#include "screens/settings/classes.h"
#include "screens/shop/classes.h"

void RegisterScreenClasses(ClassRegistry& registry) {
    // PlayGUIC_VKT is added here and not in RegisterHudClasses, though its header lies with the
    // HUD.
    registry.Add<PlayGUIC_VKT, MovingTutorial_VKT>();
    registry.Add<ReviveGUI_VKT, SkipGUI_VKT, RipGUI_VKT, CheckPointGUI_VKT>();
    registry.Add<GiftGUI_VKT, NewSkinGUI_VKT, UnlockSkinGUI_VKT, LevelUpGUI_VKT, RecoverGUI_VKT>();
    registry.Add<LoadWorldGUI_VKT, ChapterGUI_VKT, HomeGUI_VKT, ListChapterItem_VKT, ChapterItem_VKT>();
    registry.Add<MapGUI_VKT, ListCheckPointItem_VKT, CheckPointItem_VKT, CheatingGroup_VKT>();
    RegisterHudClasses(registry);
    RegisterSettingsClasses(registry);
    RegisterShopClasses(registry);
}
