/*
 * Connects wearable shop entries with the list that manages them and with the saved preferences.
 * Owning an entry also puts it in use, which goes through its Manager: the list stores the entry's
 * ID under a key of its own and then raises an event. Skin progress is saved separately under each
 * skin's ID.
 */
#include "data/records/shop_data.h"

#include "engine/content/fields.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "framework/core/pool.h"
#include "player/character/character_model.h"
#include "services/analytics/analytics_logger.h"

namespace {
constexpr char ProgressKey[] = "get_skin_progress_";
constexpr char UsingKey[] = "using_item_";
}  // namespace

void ShopData_VKT::Describe(Fields<ShopData_VKT>& fields) {
    fields.Inherit<LockedFeatureData>();
    fields.Add("NameSprite", &ShopData_VKT::NameSprite);
    fields.Add("BGSprite", &ShopData_VKT::BGSprite);
    fields.Add("Manager", &ShopData_VKT::Manager).Required();
    fields.Add("Price", &ShopData_VKT::Price).AtLeast(0);
}

// Use() stores the selection, so it runs before MakeDurable, which then covers that write too.
void ShopData_VKT::Own(const std::string& placement) {
    LockedFeatureData::Own(placement);
    API::LogEvent::AnalyticsLogger::Ins()->LogEvent("own", {{"id", ID}});
    Use();
    Prefs::MakeDurable();
}

void ShopData_VKT::Use() { Manager->Use(*this); }
// Compares with the stored ID, not with Using(), so the first entry that Using() falls back on for
// an unknown ID does not count as in use here.
bool ShopData_VKT::IsUsing() const { return HasSameID(Manager->UsingID()); }

void SkinData_VKT::Describe(Fields<SkinData_VKT>& fields) {
    fields.Inherit<ShopData_VKT>();
    fields.Add("ModelPrefab", &SkinData_VKT::ModelPrefab).Required();
    // UnlockPercent divides by this total, so zero must be ruled out.
    fields.Add("TotalUnlockProgress", &SkinData_VKT::TotalUnlockProgress).Required().Positive();
}

int SkinData_VKT::UnlockProgress() const { return Prefs::GetInt(ProgressKey + ID); }
void SkinData_VKT::SetUnlockProgress(int value) { Prefs::SetInt(ProgressKey + ID, value); }

void HatData_VKT::Describe(Fields<HatData_VKT>& fields) {
    fields.Inherit<ShopData_VKT>();
    fields.Add("Slot", &HatData_VKT::Slot).AtLeast(0);
    fields.Add("ModelPrefab", &HatData_VKT::ModelPrefab).Required();
}

void ListShopData_VKT::Describe(Fields<ListShopData_VKT>& fields) {
    fields.Inherit<ListBaseData>();
    // Entries reach the saved selection through Manager. One that pointed to another list would
    // store its ID under that list's key. An empty reference fails the check before it is
    // followed.
    fields.Check("Datas", "each entry's Manager must be this list", [](const ListShopData_VKT& self) {
        return std::ranges::all_of(self.Datas,
                                   [&self](const ShopData_VKT* data) { return data && data->Manager == &self; });
    });
}

std::string ListShopData_VKT::UsingID() const {
    return Prefs::GetString(UsingKey + ID, Datas.empty() ? "" : Datas.front()->ID);
}

void ListShopData_VKT::SetUsingID(const std::string& id) { Prefs::SetString(UsingKey + ID, id); }

ShopData_VKT* ListShopData_VKT::Using() const {
    ShopData_VKT* stored = GetData(UsingID());
    // Groups as (stored || empty) ? stored : first, so an empty list gives null and front() is not
    // reached.
    return stored || Datas.empty() ? stored : Datas.front().Get();
}

void ListShopData_VKT::Use(ShopData_VKT& data) {
    // Stored before the event, so a listener that asks for UsingID already gets the new entry.
    SetUsingID(data.ID);
    OnChangeUsing.Raise(ID, data);
}

ShopData_VKT* ListShopData_VKT::LockedSkin() const {
    const auto locked = std::ranges::find_if_not(Datas, &ShopData_VKT::IsUnlocked);
    return locked == Datas.end() ? nullptr : locked->Get();
}

std::vector<Ref<ShopData_VKT>> ListShopData_VKT::GetCanOwnSkins() const {
    // LockedDatas filters by ownership, not by IsUnlocked. Of an owned, an unlocked but unowned
    // and a locked entry, it drops the first, and the next step drops the last.
    auto skins = ShopDataExtension::LockedDatas(Datas);
    std::erase_if(skins, [](const ShopData_VKT* skin) { return !skin->IsUnlocked(); });
    return skins;
}

std::vector<Ref<ShopData_VKT>> ListShopData_VKT::OwnedSkins() const {
    // A copy, so erasing from it leaves the shop's list whole.
    auto skins = Datas;
    std::erase_if(skins, [](const ShopData_VKT* skin) { return !skin->IsOwned(); });
    return skins;
}

std::vector<Ref<ShopData_VKT>> ShopDataExtension::LockedDatas(std::vector<Ref<ShopData_VKT>> list) {
    std::erase_if(list, [](const ShopData_VKT* data) { return data->IsOwned(); });
    return list;
}
