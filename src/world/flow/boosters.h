#pragma once

#include <string>

#include "engine/content/template.h"
#include "framework/core/base_data.h"
#include "player/character/character_types.h"
#include "player/player_triggers.h"

namespace LumoExtension {
class RecyclableObject;
}

/// Something to ride or wear.
class VehicleData_VKT : public BaseData {
public:
    static void Describe(Fields<VehicleData_VKT>& fields);

    VehicleType Type = VehicleType::Foot;
    VehicleSlot Slot = VehicleSlot::Normal;
    Template<LumoExtension::RecyclableObject> Model;  ///< One at each anchor of the slot.
    bool AlwayTurnOn = false;                         ///< Shown even while the character hides vehicles.
    bool IsFly = false;
    int Price = 0;
    int TimeUse = 0;  ///< Real seconds.
};

/// An ability that the booster manager gives the player for a while.
class Booster_VKT : public BaseData {
public:
    static void Describe(Fields<Booster_VKT>& fields);

    virtual void Boost(Player_VKT& player) const = 0;
    virtual void RemoveBoost(Player_VKT& player) const = 0;

    std::string Usage;
    int TimeUse = 0;  ///< Game seconds.
    int Price = 0;
};

class DoubleJumpBooster_VKT : public Booster_VKT {
    void Boost(Player_VKT& player) const override;
    void RemoveBoost(Player_VKT& player) const override;
};

class HighJumpBooster_VKT : public Booster_VKT {
    void Boost(Player_VKT& player) const override;
    void RemoveBoost(Player_VKT& player) const override;
};

class ShieldBooster_VKT : public Booster_VKT {
    void Boost(Player_VKT& player) const override;
    void RemoveBoost(Player_VKT& player) const override;
};

class SpeedBooster_VKT : public Booster_VKT {
    void Boost(Player_VKT& player) const override;
    void RemoveBoost(Player_VKT& player) const override;
};

/// Ends with the booster's time or the vehicle's, whichever is first.
class VehicleBooster_VKT : public Booster_VKT {
public:
    static void Describe(Fields<VehicleBooster_VKT>& fields);

    Ref<VehicleData_VKT> Vehicle;

private:
    void Boost(Player_VKT& player) const override;
    void RemoveBoost(Player_VKT& player) const override;
};

class ListBooster_VKT : public ListBaseData<Booster_VKT> {};

/// A place that the booster manager counts as no place for popups.
class BlockPopupArea_VKT : public Component, public IPlayerEnterTrigger_VKT, public IPlayerExitTrigger_VKT {
public:
    void OnPlayerEnter(Player_VKT& player) override;
    void OnPlayerExit(Player_VKT& player) override;
};
