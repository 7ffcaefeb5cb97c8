/*
 * Runs the things a player picks up by touching them. Items with a record share one path: a touch
 * marks the record, hides the object and then calls OnCollected, where the derived type gives its
 * reward. That record also decides, at start and at each restart, whether the object shows. Coins
 * have no record and add straight to the balance.
 */
#include "world/objects/collectables/collectables.h"

#include "data/data_manager.h"
#include "data/records/level_object_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "framework/core/number_extension.h"
#include "framework/core/vibrator.h"
#include "player/player.h"
#include "player/player_health.h"
#include "services/analytics/analytics_logger.h"
#include "world/flow/check_point_manager.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/level_manager.h"
#include "world/objects/traps/player_trigger.h"

void CollectableItem_VKT::Describe(Fields<CollectableItem_VKT>& fields) {
    fields.Add("Data", &CollectableItem_VKT::Data).Required();
    fields.Add("collectSound", &CollectableItem_VKT::collectSound);
    fields.Add("collectEffect", &CollectableItem_VKT::collectEffect);
}

void CollectableItem_VKT::OnStart() {
    ShowUnlessCollected();
    GameplayManager_VKT::OnRestart.Subscribe(this, &CollectableItem_VKT::ShowUnlessCollected);
}

// This only reads the record, so a restart brings an item back only if the record is already reset
// when OnRestart arrives.
void CollectableItem_VKT::ShowUnlessCollected() { Object().SetActive(!Data->IsCollected()); }

void CollectableItem_VKT::OnPlayerEnter(Player_VKT& player) {
    API::LogEvent::AnalyticsLogger::Ins()->LogEvent(
        "collect_",
        {CheckPointManagerC_VKT::CurrentRoomParameter(), DataManagerC_VKT::Ins()->ViewParam(), {"IDHeart", Data->ID}});
    LumoExtension::Vibrator::SoftVibrate();
    Data->SetIsCollected(true);
    Object().SetActive(false);
    Feedback::Play(collectSound);
    OnCollected(player);
    Feedback::Spawn(collectEffect, Object().Position());
}

void Exp_VKT::Describe(Fields<Exp_VKT>& fields) {
    fields.Inherit<CollectableItem_VKT>();
    fields.Add("expPoint", &Exp_VKT::expPoint).AtLeast(0);
}

void Exp_VKT::OnCollected(Player_VKT&) { LevelManager_VKT::Ins()->CollectExp(expPoint); }

void Heart_VKT::OnStart() {
    // Without the base call a heart would neither hide when already collected nor listen for
    // restarts.
    CollectableItem_VKT::OnStart();
    // Only the record changes here. Showing the heart again is left to ShowUnlessCollected.
    GameplayManager_VKT::OnReplay.Subscribe(this, [this] { Data->ResetData(); });
}

void Heart_VKT::OnCollected(Player_VKT& player) { player.Health().Recover(1, false); }

void Coin_VKT::Describe(Fields<Coin_VKT>& fields) {
    fields.Inherit<RecyclableObject>();
    // Zero is allowed, but no negative value, so a touch cannot lower the balance.
    fields.Add("rewardValue", &Coin_VKT::rewardValue).AtLeast(0);
    fields.Add("collectSound", &Coin_VKT::collectSound);
}

void Coin_VKT::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other)) return;
    Object().SetActive(false);
    Feedback::Play(collectSound);
    DataManagerC_VKT& data = *DataManagerC_VKT::Ins();
    data.SetCoin_VKT(NumberExtension::SaturatingAdd(data.Coin_VKT(), rewardValue));
}
