/*
 * Keeps small HUD readouts in step with the game through static events: the play time, the jumps
 * left with their reload sweep, and an icon that flies into a counter. The first two subscribe in
 * `OnStart` and from then on change only when an event arrives. The collector listens to nothing
 * itself; its owner calls `Collect`, and the counter springs from the callback of the flight.
 */
#include "screens/hud/counters.h"

#include "engine/content/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/animation/spring_animation.h"
#include "framework/core/date_time_extension.h"
#include "framework/gui/point_bar.h"
#include "player/player.h"
#include "world/flow/gameplay_manager.h"

using namespace LumoExtension;

void TimeDisplay_VKT::Describe(Fields<TimeDisplay_VKT>& fields) {
    fields.Add("timeText", &TimeDisplay_VKT::timeText).Required();
}

void TimeDisplay_VKT::OnStart() {
    // The event brings later changes only, so the current time is read once by hand.
    Show(GameplayManager_VKT::Ins()->PlayTime());
    GameplayManager_VKT::OnUpdatePlayTime.Subscribe(this, &TimeDisplay_VKT::Show);
}

void TimeDisplay_VKT::Show(float seconds) { timeText->SetText(DateTimeExtension::ToMinuteFormat(seconds)); }

void JumpUI_VKT::Describe(Fields<JumpUI_VKT>& fields) {
    fields.Add("jumpText", &JumpUI_VKT::jumpText).Required();
    fields.Add("reloadImage", &JumpUI_VKT::reloadImage).Required();
    fields.Add("reloadTime", &JumpUI_VKT::reloadTime).AtLeast(0);
}

void JumpUI_VKT::OnStart() {
    // Both parts stay hidden until an event calls for them, whatever state they were authored in.
    reloadImage->Object().SetActive(false);
    jumpText->Object().SetActive(false);
    Player_VKT::OnUpdateJumpCount.Subscribe(this, &JumpUI_VKT::OnUpdateJumpCount);
    Player_VKT::OnJump.Subscribe(this, &JumpUI_VKT::OnJump);
}

void JumpUI_VKT::OnUpdateJumpCount(int count) {
    // `count` is the number of jumps already used. With a maximum of 3 and a count of 1 the text
    // is "x2"; with a maximum of 1 it is hidden, as there is nothing to choose.
    const int most = GameplayManager_VKT::Ins()->GetPlayer().MaxJumpCount();
    jumpText->SetText(fmt::format("x{0}", most - count));
    jumpText->Object().SetActive(most > 1);
}

void JumpUI_VKT::OnJump() {
    reloadImage->SetFillAmount(1);
    reloadImage->Object().SetActive(true);
    // A jump during a running sweep starts it again from full. Without the kill, the old tween
    // would go on changing the fill and its completion would hide the image in the middle of the
    // new sweep.
    reload.Kill();
    // `IsReloading` reads this tween, so it is the tween and not the image that defines the
    // reload.
    reload = Tweens::Fill(this, *reloadImage, 0, reloadTime).SetEase(Ease::Linear);
    reload.OnComplete([this] { reloadImage->Object().SetActive(false); });
}

void CollectorUI_VKT::Describe(Fields<CollectorUI_VKT>& fields) {
    fields.Add("setNativeSize", &CollectorUI_VKT::setNativeSize);
    fields.Add("timeCollect", &CollectorUI_VKT::timeCollect).AtLeast(0);
    fields.Add("timeScaleUp", &CollectorUI_VKT::timeScaleUp).AtLeast(0);
    fields.Add("heartSprite", &CollectorUI_VKT::heartSprite).Required();
    fields.Add("startPoint", &CollectorUI_VKT::startPoint).Required();
    fields.Add("collectPoint", &CollectorUI_VKT::collectPoint).Required();
    fields.Add("jumpIconPrefab", &CollectorUI_VKT::jumpIconPrefab).Required();
    fields.Add("collectHeartAnimation", &CollectorUI_VKT::collectHeartAnimation).Required();
}

void CollectorUI_VKT::Collect() {
    JumpIcon& icon = PoolObjects::Ins()->Spawn(jumpIconPrefab, &Object());
    // The sprite and its size are set on every spawn, because an icon from the pool may have
    // served elsewhere.
    icon.SetIcon(heartSprite, setNativeSize);
    icon.Jump(startPoint->Position(), *collectPoint, timeScaleUp, timeCollect,
              [this] { collectHeartAnimation->Play(); });
}

void StageProgressUI_VKT::Describe(Fields<StageProgressUI_VKT>& fields) {
    fields.Add("percentText", &StageProgressUI_VKT::percentText);
    fields.Add("progressFill", &StageProgressUI_VKT::progressFill);
}
