/*
 * Adds the HUD's widgets to the class registry, grouped by purpose: coins, health, countdowns,
 * boosters, level progress and inventory. RegisterScreenClasses calls it, so it needs no call of
 * its own beside that one.
 */
#include "screens/hud/classes.h"

#include "engine/content/class_registry.h"
#include "screens/hud/booster_widgets.h"
#include "screens/hud/boss_hp_bar.h"
#include "screens/hud/canvas_effect.h"
#include "screens/hud/coin_widgets.h"
#include "screens/hud/countdowns.h"
#include "screens/hud/counters.h"
#include "screens/hud/hp_bar.h"
#include "screens/hud/inventory_bars.h"
#include "screens/hud/inventory_ui.h"
#include "screens/hud/level_widgets.h"
#include "screens/hud/play_gui.h"
#include "screens/hud/player_health_bars.h"

void RegisterHudClasses(ClassRegistry& registry) {
    registry.Add<RewardButton_VKT, BuyButton_VKT, CoinBar_VKT>();
    registry.Add<HPBar_VKT, WorldHpBar_VKT, HpItemImage_VKT, HpSpriteItemT, BossHPBar_VKT>();
    registry.Add<PlayerHealthBar_VKT, NewPlayerHealthBar_VKT, TakeDamageEffect_VKT, CanvasEffect>();
    registry.Add<CountDownGroup_VKT, TimeCounter_VKT, TextCountdown_VKT>();
    registry.Add<BoosterButton_VKT, BoosterCountDown_VKT, SkillButton_VKT>();
    registry.Add<TimeDisplay_VKT, JumpUI_VKT, CollectorUI_VKT, StageProgressUI_VKT>();
    registry.Add<LevelBar_VKT, LevelLocker_VKT, HudOverlay_VKT>();
    // The inventory screen's items and bars are classes of their own and are each added by name.
    registry.Add<InventoryUI_VKT, InventoryItemUI_VKT, InventoryBar, LimitedInventoryBar>();
}
