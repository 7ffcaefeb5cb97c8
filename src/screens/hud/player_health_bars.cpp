/*
 * Shows the player's hit points in two ways, as a row of hearts and as a number with a fill, and
 * flashes an image over the screen on damage. Both bars read the health once when they start, so
 * the gameplay manager and its player must exist by then. After that they follow the damage,
 * recover and revive events of PlayerHealth_VKT, whose argument is the new total and not the
 * change. A loss starts the flash and spawns a pooled effect at a heart, while a gain sends an
 * icon flying to its heart or runs the collector.
 */
#include "screens/hud/player_health_bars.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/canvas_ui_extension.h"
#include "framework/core/list_extension.h"
#include "framework/gui/point_bar.h"
#include "player/player.h"
#include "player/player_health.h"
#include "screens/hud/counters.h"
#include "screens/hud/hp_bar.h"
#include "world/flow/gameplay_manager.h"

using namespace LumoExtension;

namespace {

constexpr float HeartPopSeconds = 0.5f;
constexpr float FillSeconds = 0.5f;

const PlayerHealth_VKT& Health() { return GameplayManager_VKT::Ins()->GetPlayer().Health(); }

// The heart lends only its position. The effect is spawned under the widget, so it does not depend
// on the heart staying visible. The scale is set on each spawn because a pooled object can still
// carry the one from its last use.
void ShowLoss(const Template<RecyclableObject>& effect, SceneObject& widget, const SceneObject& heart) {
    SceneObject& shown = PoolObjects::Ins()->Spawn(effect, &widget).Object();
    shown.SetLocalScale(Vector3(1));
    shown.SetPosition(heart.Position());
}

}  // namespace

void TakeDamageEffect_VKT::Describe(Fields<TakeDamageEffect_VKT>& fields) {
    fields.Add("effectImage", &TakeDamageEffect_VKT::effectImage).Required();
    fields.Add("timeAppear", &TakeDamageEffect_VKT::timeAppear).AtLeast(0);
    fields.Add("timeStay", &TakeDamageEffect_VKT::timeStay).AtLeast(0);
    fields.Add("timeDisapear", &TakeDamageEffect_VKT::timeDisapear).AtLeast(0);
}

// The image starts fully transparent, whatever alpha it was laid out with.
void TakeDamageEffect_VKT::OnStart() { CanvasUIExtension::SetAlpha(*effectImage, 0); }

void TakeDamageEffect_VKT::Play() {
    // One handle holds whichever phase is running, be it the fade in, the wait or the fade out.
    // Killing it therefore stops the whole chain, and an older flash cannot fade the new one out
    // early.
    tween.Kill();
    tween = Tweens::Fade(this, *effectImage, 1, timeAppear).OnComplete([this] { Stay(); });
}

void TakeDamageEffect_VKT::Stay() {
    // Each phase stores its successor in the same handle, which is what lets Play interrupt the
    // flash at this point too.
    tween = Tweens::DelayedCall(this, timeStay, [this] { Disappear(); });
}

void TakeDamageEffect_VKT::Disappear() { tween = Tweens::Fade(this, *effectImage, 0, timeDisapear); }

void PlayerHealthBar_VKT::Describe(Fields<PlayerHealthBar_VKT>& fields) {
    fields.Add("bar", &PlayerHealthBar_VKT::bar).Required();
    fields.Add("takeDamageEffect", &PlayerHealthBar_VKT::takeDamageEffect).Required();
    fields.Add("collectPoint", &PlayerHealthBar_VKT::collectPoint).Required();
    fields.Add("jumpIconPrefab", &PlayerHealthBar_VKT::jumpIconPrefab).Required();
    fields.Add("heartSprite", &PlayerHealthBar_VKT::heartSprite).Required();
    fields.Add("timeCollect", &PlayerHealthBar_VKT::timeCollect).AtLeast(0);
    fields.Add("lostHealthEffect", &PlayerHealthBar_VKT::lostHealthEffect).Required();
}

void PlayerHealthBar_VKT::OnStart() {
    // The row is laid out for the maximum first, and only then filled to the current points.
    bar->InitHP(Health().Max());
    bar->SetHp(Health().Point());
    PlayerHealth_VKT::OnTakeDamage.Subscribe(this, &PlayerHealthBar_VKT::OnTakeDamage);
    PlayerHealth_VKT::OnRecover.Subscribe(this, &PlayerHealthBar_VKT::OnRecover);
    // A revival sets the row directly, with no flash and no flying heart.
    PlayerHealth_VKT::OnRevive.Subscribe(this, [this](int points) { bar->SetHp(points); });
}

void PlayerHealthBar_VKT::OnTakeDamage(int points) {
    takeDamageEffect->Play();
    // The points left are also the index of the first heart lost: a fall from 3 to 2 gives index
    // 2, the third heart. The clamp keeps the index within the row when there are more points than
    // icons.
    ShowLoss(lostHealthEffect, Object(), ListExtension::GetElementClamp(bar->HpIcons(), points)->Object());
    bar->SetHp(points);
}

void PlayerHealthBar_VKT::OnRecover(int points) {
    // The newest heart sits one below the total, so a recovery to 3 points picks index 2.
    const Ref<HpItem_VKT> heart = ListExtension::GetElementClamp(bar->HpIcons(), points - 1);
    JumpIcon& icon = PoolObjects::Ins()->Spawn(jumpIconPrefab, &Object());
    icon.SetIcon(heartSprite);
    // The heart is turned on when the icon lands, not when the event arrives. The callback holds
    // its own copy of the reference, since the local one is gone by then.
    icon.Jump(collectPoint->Position(), heart->Object(), HeartPopSeconds, timeCollect, [heart] {
        heart->Spring_VKT();
        heart->Active(true);
    });
}

void NewPlayerHealthBar_VKT::Describe(Fields<NewPlayerHealthBar_VKT>& fields) {
    fields.Add("amountText", &NewPlayerHealthBar_VKT::amountText).Required();
    fields.Add("heartPoint", &NewPlayerHealthBar_VKT::heartPoint).Required();
    fields.Add("bar", &NewPlayerHealthBar_VKT::bar).Required();
    fields.Add("takeDamageEffect", &NewPlayerHealthBar_VKT::takeDamageEffect).Required();
    fields.Add("lostHealthEffect", &NewPlayerHealthBar_VKT::lostHealthEffect).Required();
    fields.Add("collector", &NewPlayerHealthBar_VKT::collector).Required();
}

void NewPlayerHealthBar_VKT::OnStart() {
    // The maximum must be known before the first Show, which divides by it. It is read only here.
    maxHp = Health().Max();
    Show(Health().Point());
    PlayerHealth_VKT::OnTakeDamage.Subscribe(this, &NewPlayerHealthBar_VKT::OnTakeDamage);
    PlayerHealth_VKT::OnRecover.Subscribe(this, &NewPlayerHealthBar_VKT::OnRecover);
    PlayerHealth_VKT::OnRevive.Subscribe(this, &NewPlayerHealthBar_VKT::Show);
}

void NewPlayerHealthBar_VKT::OnTakeDamage(int points) {
    takeDamageEffect->Play();
    ShowLoss(lostHealthEffect, Object(), *heartPoint);
    Show(points);
}

void NewPlayerHealthBar_VKT::OnRecover(int points) {
    collector->Collect();
    Show(points);
}

void NewPlayerHealthBar_VKT::Show(int points) {
    amountText->SetText(std::to_string(points));
    // Two fills running at once would both write to the same image, so the old one ends first.
    fillTween.Kill();
    // The cast keeps the fraction: 2 points of 5 give 0.4, where whole numbers would give 0. The
    // lower bound of 1 prevents a division by zero. Points above the maximum give a share above 1,
    // while the text still shows them in full.
    const float share = static_cast<float>(points) / std::max(maxHp, 1);
    fillTween = Tweens::Fill(this, *bar, share, FillSeconds).SetEase(Ease::InOutSine);
}
