#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "framework/core/locked_feature_data.h"

class CharacterModel_VKT;
class ListShopData_VKT;
namespace LumoExtension {
class RecyclableObject;
}

/// Something to wear, sold for coins.
class ShopData_VKT : public LockedFeatureData {
public:
    static void Describe(Fields<ShopData_VKT>& fields);

    /// Also puts it in use.
    void Own(const std::string& placement) override;
    void Use();
    bool IsUsing() const;

    Ref<Sprite> NameSprite;
    Ref<Sprite> BGSprite;
    Ref<ListShopData_VKT> Manager;  ///< The list that holds it.
    int Price = 0;
};

class SkinData_VKT : public ShopData_VKT {
public:
    static void Describe(Fields<SkinData_VKT>& fields);

    int UnlockProgress() const;
    void SetUnlockProgress(int value);
    float UnlockPercent() const {
        return static_cast<float>(UnlockProgress()) / static_cast<float>(TotalUnlockProgress);
    }
    bool CanUnlock() const { return UnlockProgress() >= TotalUnlockProgress; }

    Template<CharacterModel_VKT> ModelPrefab;
    int TotalUnlockProgress = 0;  ///< The steps of progress that unlock it.
};

class HatData_VKT : public ShopData_VKT {
public:
    static void Describe(Fields<HatData_VKT>& fields);

    int Slot = 0;  ///< Among the character model's hat slots.
    Template<LumoExtension::RecyclableObject> ModelPrefab;
};

/// A shop's entries, of which one is in use.
class ListShopData_VKT : public ListBaseData<ShopData_VKT> {
public:
    static void Describe(Fields<ListShopData_VKT>& fields);

    /// The first entry's, until one is stored.
    std::string UsingID() const;
    void SetUsingID(const std::string& id);
    /// The first entry when the stored one is no longer in the list; none only for an empty list.
    ShopData_VKT* Using() const;
    /// Takes the caller's word that it is an owned entry.
    virtual void Use(ShopData_VKT& data);

    /// The first locked entry, or none.
    ShopData_VKT* LockedSkin() const;
    /// Unlocked and not owned.
    std::vector<Ref<ShopData_VKT>> GetCanOwnSkins() const;
    std::vector<Ref<ShopData_VKT>> OwnedSkins() const;

    /// The list's ID, and the entry now in use.
    static inline Event<const std::string&, ShopData_VKT&> OnChangeUsing;
};

class ListSkinData_VKT : public ListBaseData<SkinData_VKT> {};

namespace ShopDataExtension {

/// Those that are not owned.
std::vector<Ref<ShopData_VKT>> LockedDatas(std::vector<Ref<ShopData_VKT>> list);

}  // namespace ShopDataExtension
