/*
 * Keeps the progress of rooms and chapters in the preferences and answers questions about it, such
 * as the furthest unlocked room or the chapter a room belongs to. Reaching a room unlocks both it
 * and its chapter, while resetting a chapter clears its records but not its own unlocked flag.
 * Searches over the lists lean on the content checks in the Describe methods, which demand at
 * least one room per chapter and one chapter per list.
 */
#include "data/records/chapter_data.h"

#include "data/data_manager.h"
#include "data/records/item_data.h"
#include "data/records/level_object_data.h"
#include "data/records/pref_keys.h"
#include "engine/content/fields.h"
#include "engine/platform/prefs.h"
#include "framework/core/prefs_store.h"
#include "services/analytics/analytics_logger.h"

using namespace LumoExtension::PrefsStoreExtension;

namespace {
// The record's ID is appended, which gives each chapter its own pair of flags; changing an ID in
// content therefore loses sight of the saved progress.
constexpr char UnlockedKey[] = "chapter_unlocked_";
constexpr char FinishedKey[] = "chapter_finished_";
}  // namespace

void RoomData_VKT::Describe(Fields<RoomData_VKT>& fields) {
    fields.Inherit<LockedFeatureData>();
    fields.Add("ScenePosition", &RoomData_VKT::ScenePosition);
    fields.Add("SceneEulerAngles", &RoomData_VKT::SceneEulerAngles);
    fields.Add("ShowSpeedBooster", &RoomData_VKT::ShowSpeedBooster);
    fields.Add("IsBossRoom", &RoomData_VKT::IsBossRoom);
    // Required because Reach dereferences it without a test.
    fields.Add("World", &RoomData_VKT::World).Required();
}

void RoomData_VKT::Reach() {
    API::LogEvent::AnalyticsLogger::Ins()->LogEvent("reach_room",
                                                    {{"room_id", ID}, DataManagerC_VKT::Ins()->ViewParam()});
    World->SetIsUnlocked(true);
    Unlock();
    // Comes after both flags are set, so that room and chapter are made durable together.
    Prefs::MakeDurable();
}

void ChapterData_VKT::Describe(Fields<ChapterData_VKT>& fields) {
    fields.Inherit<ListBaseData>();
    fields.Add("Items", &ChapterData_VKT::Items);
    fields.Add("ItemCreators", &ChapterData_VKT::ItemCreators);
    fields.Add("SaveDatas", &ChapterData_VKT::SaveDatas);
    fields.Add("Obstacles", &ChapterData_VKT::Obstacles);
    fields.Add("DefaultUnlock", &ChapterData_VKT::DefaultUnlock);
    fields.Add("ShowChapterName", &ChapterData_VKT::ShowChapterName);
    // The back link must match as well: a room listed here but pointing to another chapter would
    // unlock that other chapter when reached.
    fields.Check("Datas", "needs rooms, each with this chapter as its World", [](const ChapterData_VKT& self) {
        const auto belongs = [&self](const RoomData_VKT* room) { return room && room->World == &self; };
        return !self.Datas.empty() && std::ranges::all_of(self.Datas, belongs);
    });
}

// DefaultUnlock is only the fallback; once a value has been saved, that value decides.
bool ChapterData_VKT::IsUnlocked() const { return GetBool(UnlockedKey + ID, DefaultUnlock); }
void ChapterData_VKT::SetIsUnlocked(bool value) { SetBool(UnlockedKey + ID, value); }
bool ChapterData_VKT::IsFinished() const { return GetBool(FinishedKey + ID, false); }
void ChapterData_VKT::SetIsFinished(bool value) { SetBool(FinishedKey + ID, value); }

// Walks back from the end, so gaps do not matter: with rooms 0, 1 and 3 of five unlocked, it
// answers 3. It stops at 0 without testing that room, which makes the first room the answer when
// none is unlocked.
int ChapterData_VKT::GetLastUnlockedRoomIndex() const {
    int index = static_cast<int>(Datas.size()) - 1;
    while (index > 0 && !Datas[index]->IsUnlocked()) --index;
    return index;
}

// Each kind of record clears its own saved state; this method only has to reach them all. A new
// kind of saved record in a chapter needs its loop here, or it would keep its state when the
// chapter is played again.
void ChapterData_VKT::ResetData() {
    SetIsFinished(false);
    for (const auto& room : Datas) room->ResetData();
    for (const auto& item : Items) item->ResetData();
    for (const auto& interactable : SaveDatas) interactable->ResetData();
    for (const auto& creator : ItemCreators) creator->ResetData();
    for (const auto& obstacle : Obstacles) obstacle->ResetData();
}

void ListChapterData_VKT::Describe(Fields<ListChapterData_VKT>& fields) {
    fields.Inherit<ListBaseData>();
    fields.Check("Datas", "needs a chapter", [](const ListChapterData_VKT& self) { return !self.Datas.empty(); });
}

// Searches from the last chapter to the first: with the first two of three unlocked, it gives the
// second. The fallback needs the list to be non-empty, as the check above demands.
ChapterData_VKT& ListChapterData_VKT::GetLastUnlockedChapter() const {
    const auto last = std::ranges::find_if(Datas.rbegin(), Datas.rend(), &ChapterData_VKT::IsUnlocked);
    return last == Datas.rend() ? *Datas.front() : **last;
}

// The fallback looks just like a real match, so a caller that must tell them apart has to ask the
// result whether it has the room, as DataManagerC_VKT::ReachEarlierRooms does.
ChapterData_VKT& ListChapterData_VKT::FindChapter(std::string_view roomID) const {
    for (const auto& chapter : Datas) {
        if (chapter->Has(roomID)) return *chapter;
    }
    return *Datas.front();
}

// Chapters follow list order, and rooms keep their order within each; ReachEarlierRooms depends on
// this to know which rooms come earlier.
std::vector<Ref<RoomData_VKT>> ListChapterData_VKT::AllRooms() const {
    std::vector<Ref<RoomData_VKT>> rooms;
    for (const auto& chapter : Datas) rooms.insert(rooms.end(), chapter->Datas.begin(), chapter->Datas.end());
    return rooms;
}

std::string ListChapterData_VKT::SelectedChapterID() const { return Prefs::GetString(PrefKeys_VKT::SELECTED_WORLD_ID); }

void ListChapterData_VKT::SetSelectedChapterID(const std::string& id) {
    Prefs::SetString(PrefKeys_VKT::SELECTED_WORLD_ID, id);
}
