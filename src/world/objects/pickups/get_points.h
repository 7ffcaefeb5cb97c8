#pragma once

#include <string>
#include <vector>

#include "framework/core/base_data.h"
#include "player/player_triggers.h"
#include "world/objects/traps/player_trigger.h"

class Booster_VKT;
class ShopData_VKT;
class VehicleData_VKT;

/// Offers something for an advert when the player walks into it.
class GetPoint_VKT : public Component {
public:
    static void Describe(Fields<GetPoint_VKT>& fields);

    virtual int Price() const = 0;
    const std::string& ID() const { return Offered().ID; }
    const std::string& Name() const { return Offered().Name; }
    const std::string& Description() const { return Offered().Description; }
    Sprite* Avatar() const { return Offered().Avatar; }

    void OnTriggerEnter(Collider& other) override;

protected:
    Ref<SceneObject> main;  ///< What shows the point.
    Ref<SceneObject> modelParent;

private:
    void OnStart() final { Init(); }
    virtual const BaseData& Offered() const = 0;
    virtual void Init() {}
    /// Grants it.
    virtual void Get() {}
    virtual void Open();
};

/// Hides once its booster has been used, from whatever source.
class GetBoosterPoint_VKT : public GetPoint_VKT {
public:
    static void Describe(Fields<GetBoosterPoint_VKT>& fields);

    int Price() const override { return 0; }

private:
    const BaseData& Offered() const override;
    void Init() override;
    void Get() override;

    Ref<Booster_VKT> booster;
};

/// Shows its skin until that is owned. A touch unlocks the skin, whatever becomes of the offer.
class GetSkinPoint_VKT : public GetPoint_VKT, public IPlayerEnterTrigger_VKT {
public:
    static void Describe(Fields<GetSkinPoint_VKT>& fields);

    int Price() const override;
    void OnPlayerEnter(Player_VKT& player) override;

private:
    const BaseData& Offered() const override;
    void Init() override;
    void Get() override;
    void Open() override;
    void Hide();

    Ref<ShopData_VKT> shopData;
    Ref<Collider> mainCol;
};

class GetVehiclePoint_VKT : public GetPoint_VKT {
public:
    static void Describe(Fields<GetVehiclePoint_VKT>& fields);

    int Price() const override;
    void OnPlayerEquipVehicle();
    void OnPlayerRemoveVehicle();

private:
    const BaseData& Offered() const override;
    void Init() override;
    void Get() override;

    Ref<VehicleData_VKT> currentVehicle;
};

/// Marks a place for a booster. Entering it does nothing.
class GetBoosterTrigger_VKT : public PlayerTriggerC_VKT {
public:
    static void Describe(Fields<GetBoosterTrigger_VKT>& fields);

private:
    void OnTriggerPlayerEnter(Player_VKT&) override {}

    Ref<Booster_VKT> booster;
};

/// An author's note of which skins and points belong together.
class GetSkinGroup_VKT : public Component {
public:
    static void Describe(Fields<GetSkinGroup_VKT>& fields);

private:
    std::vector<Ref<ShopData_VKT>> randomSkins;
    std::vector<Ref<GetSkinPoint_VKT>> getSkins;
};
