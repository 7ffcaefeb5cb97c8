/*
 * Loads the four record lists in the background, keeps coins, view and other loose values in the
 * preferences, and passes on events between records and the rest of the game. Each value is read
 * from the preferences on demand instead of being cached, and setters that have an event save
 * first and raise it afterwards. On start it also listens for used shop entries and reached rooms,
 * and on each update it adds the frame's time to the track of the current view.
 */
#include "data/data_manager.h"

#include "data/records/chapter_data.h"
#include "data/records/item_data.h"
#include "data/records/pref_keys.h"
#include "data/records/shop_data.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "framework/core/number_extension.h"
#include "framework/core/prefs_store.h"
#include "services/analytics/analytics_logger.h"
#include "world/flow/check_point.h"

using namespace LumoExtension::PrefsStoreExtension;
using namespace PrefKeys_VKT;

namespace {

constexpr char SkinsPath[] = "Datas/_List/Skins";
constexpr char HatsPath[] = "Datas/_List/Hats";
constexpr char ItemsPath[] = "Datas/_List/Items";
constexpr char WorldsPath[] = "Datas/_List/Worlds";

template <class List>
std::string MissingList(const char* path) {
    return fmt::format("{} is missing, or is no {}", path, TypeName(typeid(List)));
}

// Throws at the first list that cannot be loaded, with the same message that IELoadList logs.
template <class List>
void CheckList(const char* path) {
    if (!Resources::Load<List>(path)) throw ContentError({}, "", MissingList<List>(path));
}

// Writes through the pointer after a suspension, so the target must outlive the routine; here the
// targets are members of the manager. A failed load is only logged and leaves the list null.
template <class List>
Routine IELoadList(const char* path, Ref<List>* list) {
    *list = co_await Resources::LoadAsync<List>(path);
    if (!*list) Log::Error("{}", MissingList<List>(path));
}

}  // namespace

void DataManagerC_VKT::Describe(Fields<DataManagerC_VKT>& fields) {
    fields.Add("engagementTimes", &DataManagerC_VKT::engagementTimes).Positive();
}

void DataManagerC_VKT::CheckLists() {
    CheckList<ListShopData_VKT>(SkinsPath);
    CheckList<ListShopData_VKT>(HatsPath);
    CheckList<ListItemData_VKT>(ItemsPath);
    CheckList<ListChapterData_VKT>(WorldsPath);
}

void DataManagerC_VKT::OnStart() {
    ListShopData_VKT::OnChangeUsing.Subscribe(this, &DataManagerC_VKT::RelayUse);
    StartRoutine(IELoadData());
    // Each track gets its own copy of the thresholds, because it removes those it has reported.
    // They are built here and not with the members, so that they use the engagementTimes read from
    // content.
    tpsTrack = {GetViewName(true), engagementTimes};
    fpsTrack = {GetViewName(false), engagementTimes};
    CheckPoint_VKT::OnReachRoom.Subscribe(this, &DataManagerC_VKT::ReachEarlierRooms);
}

void DataManagerC_VKT::OnUpdate() {
    if (Input::WasPressed(Key::G)) GetCoin(10, 1);
    if (Input::WasPressed(Key::R)) SetCoin_VKT(0);
    currentEngagementTrack().IncreaseTime(Time::Delta());
}

// Loads one list after another. The flag at the end says that all four loads have finished, not
// that each succeeded, so a list can still be null then.
Routine DataManagerC_VKT::IELoadData() {
    isLoaded = false;
    co_await IELoadList(SkinsPath, &ShopSkins);
    co_await IELoadList(HatsPath, &Hats);
    co_await IELoadList(ItemsPath, &Items);
    co_await IELoadList(WorldsPath, &Worlds);
    isLoaded = true;
    Log::Info("LoadedData");
}

// A use can be announced before the lists are loaded, hence the null tests. The cast gives null
// when the entry is not of the list's usual kind, and listeners receive that null.
void DataManagerC_VKT::RelayUse(const std::string& listID, ShopData_VKT& data) {
    if (ShopSkins && ShopSkins->HasSameID(listID)) OnChangeUsingSkin.Raise(dynamic_cast<SkinData_VKT*>(&data));
    if (Hats && Hats->HasSameID(listID)) OnChangeUsingHat.Raise(dynamic_cast<HatData_VKT*>(&data));
}

void DataManagerC_VKT::ReachEarlierRooms(const RoomData_VKT& room) {
    // A room of no chapter has no earlier ones; it must not unlock the whole game.
    if (!Worlds || !Worlds->FindChapter(room.ID).Has(room.ID)) return;
    // Relies on AllRooms giving play order across chapters. With rooms A, B, C and D, where only B
    // is unlocked, reaching D calls Reach on A and C and stops at D, which is not touched here.
    for (RoomData_VKT* earlier : Worlds->AllRooms()) {
        if (earlier->HasSameID(room)) break;
        if (!earlier->IsUnlocked()) earlier->Reach();
    }
}

int DataManagerC_VKT::Coin_VKT() const { return Prefs::GetInt(COIN); }

void DataManagerC_VKT::SetCoin_VKT(int value) {
    Prefs::SetInt(COIN, value);
    // Raised after saving, so a listener that reads Coin_VKT sees the new total.
    OnChangeCoin.Raise(value);
}

bool DataManagerC_VKT::SpendCoin(int value) {
    if (Coin_VKT() < value) return false;
    SetCoin_VKT(Coin_VKT() - value);
    Prefs::MakeDurable();  // with what it buys, in the same frame
    return true;
}

void DataManagerC_VKT::GetCoin(int value, int quantity) {
    // Stops at the largest int instead of wrapping round. Two events follow a grant: the new total
    // first, then the number of icons.
    SetCoin_VKT(NumberExtension::SaturatingAdd(Coin_VKT(), value));
    OnGetCoin.Raise(quantity);
}

// Falls back to the middle of the range until the player has chosen a value.
float DataManagerC_VKT::FOVSeting() const { return Prefs::GetFloat(FOV_SETING, 0.5f); }

void DataManagerC_VKT::SetFOVSeting(float value) {
    Prefs::SetFloat(FOV_SETING, value);
    OnChangeFOV.Raise(value);
}

float DataManagerC_VKT::SensitiveSeting() const { return Prefs::GetFloat(SENSITIVE_SETING, 0.5f); }

void DataManagerC_VKT::SetSensitiveSeting(float value) {
    Prefs::SetFloat(SENSITIVE_SETING, value);
    OnChangeSensitive.Raise(value);
}

bool DataManagerC_VKT::IsTPS() const { return GetBool(IS_TPS, true); }

void DataManagerC_VKT::SetIsTPS(bool value) {
    SetBool(IS_TPS, value);
    OnChangeView.Raise(value);
}

void DataManagerC_VKT::ToggleView() {
    SetIsTPS(!IsTPS());
    // ViewParam reads the saved view, so logging after the change names the view switched to: from
    // "tps" the event carries "fps".
    API::LogEvent::AnalyticsLogger::Ins()->LogEvent("select_view", ViewParam());
}

bool DataManagerC_VKT::IsSelectedView() const { return GetBool(IS_SELECTED_VIEW, false); }
void DataManagerC_VKT::SetIsSelectedView(bool value) { SetBool(IS_SELECTED_VIEW, value); }

int DataManagerC_VKT::CheckPointCount() const { return Prefs::GetInt(CHECK_POINT_COUNT); }
void DataManagerC_VKT::SetCheckPointCount(int value) { Prefs::SetInt(CHECK_POINT_COUNT, value); }

std::string DataManagerC_VKT::PlayingWorldID() const { return Prefs::GetString(PLAYING_WORLD_ID); }
void DataManagerC_VKT::SetPlayingWorldID(const std::string& id) { Prefs::SetString(PLAYING_WORLD_ID, id); }
// Reads the Worlds list directly, so unlike the saved values above it must wait until that list
// has loaded.
ChapterData_VKT* DataManagerC_VKT::PlayingWorld() const { return Worlds->GetData(PlayingWorldID()); }
