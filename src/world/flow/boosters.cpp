/*
 * Describes vehicles and boosters to the content loader and gives each booster its effect on the
 * player. Boost and RemoveBoost form a pair that the booster manager calls at the start and end of
 * TimeUse. The boosters are const and keep no state of a use; the effect lives in the player or
 * their graphic.
 */
#include "world/flow/boosters.h"

#include "engine/content/fields.h"
#include "framework/core/pool.h"
#include "player/character/character_graphic.h"
#include "player/player.h"
#include "world/flow/booster_manager.h"

void VehicleData_VKT::Describe(Fields<VehicleData_VKT>& fields) {
    fields.Inherit<BaseData>();
    fields.Add("Type", &VehicleData_VKT::Type);
    fields.Add("Slot", &VehicleData_VKT::Slot);
    fields.Add("Model", &VehicleData_VKT::Model).Required();
    fields.Add("AlwayTurnOn", &VehicleData_VKT::AlwayTurnOn);
    fields.Add("IsFly", &VehicleData_VKT::IsFly);
    fields.Add("Price", &VehicleData_VKT::Price).AtLeast(0);
    fields.Add("TimeUse", &VehicleData_VKT::TimeUse).Required().Positive();
}

void Booster_VKT::Describe(Fields<Booster_VKT>& fields) {
    // The ID comes from BaseData. The manager tracks running boosters by it, so two that share an
    // ID would look like one to IsBoosting.
    fields.Inherit<BaseData>();
    fields.Add("Usage", &Booster_VKT::Usage);
    fields.Add("TimeUse", &Booster_VKT::TimeUse).Required().Positive();
    fields.Add("Price", &Booster_VKT::Price).AtLeast(0);
}

// A plain switch, not a count: one RemoveBoost ends the effect however many times Boost was
// called.
void DoubleJumpBooster_VKT::Boost(Player_VKT& player) const { player.DoubleJumpOn = true; }
void DoubleJumpBooster_VKT::RemoveBoost(Player_VKT& player) const { player.DoubleJumpOn = false; }

void HighJumpBooster_VKT::Boost(Player_VKT& player) const { player.IsHighJumpOn = true; }
void HighJumpBooster_VKT::RemoveBoost(Player_VKT& player) const { player.IsHighJumpOn = false; }

void ShieldBooster_VKT::Boost(Player_VKT& player) const { player.ToggleShield(true); }
void ShieldBooster_VKT::RemoveBoost(Player_VKT& player) const { player.ToggleShield(false); }

void SpeedBooster_VKT::Boost(Player_VKT& player) const { player.IsSpeedUp = true; }
void SpeedBooster_VKT::RemoveBoost(Player_VKT& player) const { player.IsSpeedUp = false; }

void VehicleBooster_VKT::Describe(Fields<VehicleBooster_VKT>& fields) {
    fields.Inherit<Booster_VKT>();
    fields.Add("Vehicle", &VehicleBooster_VKT::Vehicle).Required();
}

void VehicleBooster_VKT::Boost(Player_VKT& player) const { player.Graphic().SetVehicle(*Vehicle); }
void VehicleBooster_VKT::RemoveBoost(Player_VKT& player) const { player.Graphic().RemoveVehicle(); }

// A count, so that areas may overlap: inside two it is 2, and leaving one still leaves 1. Each
// entry must be matched by an exit.
void BlockPopupArea_VKT::OnPlayerEnter(Player_VKT&) { ++BoosterManagerC_VKT::Ins()->BlockCount; }
void BlockPopupArea_VKT::OnPlayerExit(Player_VKT&) { --BoosterManagerC_VKT::Ins()->BlockCount; }
