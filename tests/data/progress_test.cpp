/*
 * Checks how the player's progress is stored, announced and recovered, using a small world of two
 * chapters, three skins and one record of each other kind. The constructor writes that content,
 * starts the services and empties the preferences. The tests then act on records and on the data
 * manager, and read the outcome from the stored values, raised events, recorded analytics or
 * reported errors. Several of them relaunch, so that what they read has been through storage.
 */
#include <fstream>
#include <sstream>

#include "data/records/chapter_data.h"
#include "data/records/item_data.h"
#include "data/records/level_object_data.h"
#include "data/records/shop_data.h"
#include "engine/platform/prefs.h"
#include "support/services_stage.h"
#include "world/flow/check_point.h"

using namespace testing;

namespace {

class Progress : public ServicesStage {
protected:
    Progress() {
        WriteContent("Datas/_List/Skins.yaml", "{record: ListShopData_VKT, ID: skins, Datas: [T/Red, T/Blue, T/Gold]}");
        WriteContent("Datas/_List/Worlds.yaml", "{record: ListChapterData_VKT, ID: worlds, Datas: [T/A, T/B]}");
        WriteContent("T.yaml", R"(
entries:
  Red: {record: SkinData_VKT, ID: red, Manager: Datas/_List/Skins, TotalUnlockProgress: 4, DefaultUnlocked: true,
        DefaultOwned: true, ModelPrefab: Characters/Skins/Lumo}
  Blue: {record: SkinData_VKT, ID: blue, Manager: Datas/_List/Skins, TotalUnlockProgress: 4,
         ModelPrefab: Characters/Skins/Lumo}
  Gold: {record: SkinData_VKT, ID: gold, Manager: Datas/_List/Skins, TotalUnlockProgress: 4,
         ModelPrefab: Characters/Skins/Lumo}
  A: {record: ChapterData_VKT, ID: a, DefaultUnlock: true, Datas: [T/A1, T/A2]}
  B: {record: ChapterData_VKT, ID: b, Datas: [T/B1, T/B2, T/B3],
      Items: [T/Key], SaveDatas: [T/Lever], ItemCreators: [T/Crate], Obstacles: [T/Door]}
  A1: {record: RoomData_VKT, ID: a1, World: T/A, DefaultUnlocked: true}
  A2: {record: RoomData_VKT, ID: a2, World: T/A}
  B1: {record: RoomData_VKT, ID: b1, World: T/B}
  B2: {record: RoomData_VKT, ID: b2, World: T/B}
  B3: {record: RoomData_VKT, ID: b3, World: T/B}
  Stray: {record: RoomData_VKT, ID: stray, World: T/A}
  Key: {record: ItemData_VKT, ID: key, Prefab: Prefabs/Items/Key, InfinityQuantity: false}
  Axe: {record: ItemData_VKT, ID: axe, Prefab: Prefabs/Items/Key}
  Lever: {record: InteractData_VKT, ID: lever}
  Crate: {record: StateData_VKT, ID: crate}
  Door: {record: ObstacleData_VKT, ID: door, Datas: [T/Key, T/Axe]}
  Star: {record: CollectableData_VKT, ID: star}
  Boss: {record: BossData_VKT, ID: boss}
)");
        Relaunch();
        StartServices();
        // Comes after the services have started, so that nothing stored during start-up is left.
        // The test of the fixed keys compares the whole store and would fail on one extra key.
        Prefs::DeleteAll();
    }

    template <class T>
    static T& Record(const std::string& name) {
        return *Resources::Load<T>("T/" + name);
    }
    static DataManagerC_VKT& Data() { return *DataManagerC_VKT::Ins(); }
};

TEST_F(Progress, IsSavedUnderItsFixedKeys) {
    Data().SetCoin_VKT(12);
    Data().SetFOVSeting(0.25f);
    Data().SetSensitiveSeting(1);
    Data().SetIsTPS(false);
    Data().SetIsSelectedView(true);
    Data().SetCheckPointCount(3);
    Data().SetPlayingWorldID("b");
    Data().Worlds->SetSelectedChapterID("a");
    Data().Items->SetHoldingID("key");
    Data().PlayingWorld()->SetIsFinished(true);
    // Reaching a room stores two flags, the room's own and that of its chapter:
    // FEATURE_UNLOCKED_b2 and chapter_unlocked_b.
    Record<RoomData_VKT>("B2").Reach();
    // Owning a skin also unlocks it and puts it on, which accounts for three of the expected
    // entries.
    Record<SkinData_VKT>("Blue").Own("");
    Record<SkinData_VKT>("Gold").SetUnlockProgress(3);
    Record<ItemData_VKT>("Key").Collect(2);
    Record<ObstacleData_VKT>("Door").Consume("axe");
    Record<InteractData_VKT>("Lever").SetIsInteracted(true);
    Record<CollectableData_VKT>("Star").SetIsCollected(true);
    Record<BossData_VKT>("Boss").SetIsDefeated(true);
    Relaunch();

    // clang-format off
    EXPECT_EQ(Prefs::All(), (Prefs::Values{
        {"coin", 12}, {"fov_seting", 0.25f}, {"sensitive_seting", 1.0f}, {"is_tps", 0}, {"is_selected_view", 1},
        {"check_point_count", 3}, {"playing_world_id", "b"}, {"selected_world_id", "a"}, {"holding_item_id", "key"},
        {"chapter_finished_b", 1}, {"chapter_unlocked_b", 1}, {"FEATURE_UNLOCKED_b2", 1},
        {"FEATURE_UNLOCKED_blue", 1}, {"FEATURE_OWNED_blue", 1}, {"using_item_skins", "blue"},
        {"get_skin_progress_gold", 3}, {"item_quantity_key", 2}, {"consume_by_door_axe", 1},
        {"is_interacted_lever", 1}, {"collectable_collected_star", 1}, {"boss_defeated_boss", 1}}));
    // clang-format on
}

TEST_F(Progress, CoinsAreSpentOnlyWhenThereAreEnough) {
    std::vector<int> heard;
    DataManagerC_VKT::OnChangeCoin.Subscribe(this, [&](int total) { heard.push_back(total); });
    // The icons are negated so that one list shows both events in order: a total of 10, then 1
    // icon as -1, then a total of 0. The refused payment of 11 raises nothing.
    DataManagerC_VKT::OnGetCoin.Subscribe(this, [&](int icons) { heard.push_back(-icons); });
    Press(Key::G);
    EXPECT_FALSE(Data().SpendCoin(11));
    EXPECT_TRUE(Data().SpendCoin(10));
    EXPECT_THAT(heard, ElementsAre(10, -1, 0));
}

TEST_F(Progress, ReachingARoomReachesTheLockedOnesBeforeIt) {
    // Stray names chapter A as its world but is missing from A's Datas, so reaching it must leave
    // a1 as the last unlocked room.
    CheckPoint_VKT::OnReachRoom.Raise(Record<RoomData_VKT>("Stray"));
    EXPECT_EQ(Data().Worlds->GetLastUnlockedRoom().ID, "a1");

    Record<RoomData_VKT>("B2").Reach();
    // The room reached is reported first, then the locked ones before it across chapters: a2 of
    // chapter A, then b1. A1 is unlocked by default and is not reported.
    CheckPoint_VKT::OnReachRoom.Raise(Record<RoomData_VKT>("B2"));
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(reach_room {"room_id":"b2","view":"tps"})",
                                          R"(reach_room {"room_id":"a2","view":"tps"})",
                                          R"(reach_room {"room_id":"b1","view":"tps"})"));
    EXPECT_EQ(Data().Worlds->GetLastUnlockedRoom().ID, "b2");
    // The chapter is found by the ID of a room in it. Stage 3 lies past the last index of its
    // three rooms and wraps round to the first.
    EXPECT_EQ(Data().Worlds->FindChapter("b3").GetStage(3).ID, "b1");
}

TEST_F(Progress, AChapterPlayedAgainStartsOverButStaysUnlocked) {
    auto& chapter = Record<ChapterData_VKT>("B");
    Record<RoomData_VKT>("B3").Reach();
    chapter.SetIsFinished(true);
    chapter.Items[0]->Collect(2);
    chapter.SaveDatas[0]->SetIsInteracted(true);
    chapter.ItemCreators[0]->Unlock();
    chapter.Obstacles[0]->Consume("key");

    chapter.ResetData();
    EXPECT_TRUE(chapter.IsUnlocked());
    // The unlocked flag is the one value meant to survive the reset, so it is taken out before the
    // rest are required to be 0. Each also accepts an empty store, so a reset may either write
    // zeros or remove keys.
    Prefs::DeleteKey("chapter_unlocked_b");
    EXPECT_THAT(Prefs::All(), Each(Pair(_, VariantWith<int>(0))));
}

TEST_F(Progress, AnOwnedSkinIsPutOn) {
    ListShopData_VKT& skins = *Data().ShopSkins;
    // No skin has this ID, so the list falls back to red, which is owned by default.
    skins.SetUsingID("withdrawn");
    EXPECT_EQ(skins.Using()->ID, "red");
    SkinData_VKT* worn = nullptr;
    DataManagerC_VKT::OnChangeUsingSkin.Subscribe(this, [&](SkinData_VKT* skin) { worn = skin; });

    // LockedSkin gives the first skin in list order that is still locked: blue here, and gold once
    // blue is owned.
    skins.LockedSkin()->Own("shop");
    EXPECT_EQ(worn, &Record<SkinData_VKT>("Blue"));
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(own {"id":"blue"})"));
    EXPECT_THAT(skins.OwnedSkins(), SizeIs(2));
    EXPECT_THAT(skins.GetCanOwnSkins(), IsEmpty());

    // Unlocking alone makes gold available to own without owning it. With no locked skin left,
    // LockedSkin returns null.
    skins.LockedSkin()->Unlock();
    EXPECT_THAT(skins.GetCanOwnSkins(), SizeIs(1));
    EXPECT_EQ(skins.LockedSkin(), nullptr);
}

TEST_F(Progress, AnObstacleUsesUpOnlyItemsThatCanRunOut) {
    auto& door = Record<ObstacleData_VKT>("Door");
    for (ItemData_VKT* item : door.NeededItems()) {
        // Asked before the item is collected, so it tells that the door still wants an item, not
        // that the player holds one.
        EXPECT_TRUE(door.HasNeededItem());
        item->Collect(1);
        door.Consume(*item);
    }
    EXPECT_EQ(door.ConsumedCount(), 2);
    EXPECT_FALSE(Record<ItemData_VKT>("Key").Consume(1));
    EXPECT_EQ(Record<ItemData_VKT>("Key").Quantity(), 0);
    EXPECT_EQ(Record<ItemData_VKT>("Axe").Quantity(), 1);
}

std::string Bytes(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream{file, std::ios::binary}.rdbuf();
    return text.str();
}

TEST_F(Progress, AReachedRoomAndAPurchaseOutliveADamagedLog) {
    Data().SetCoin_VKT(50);
    // Playing on gives pending values time to be stored, so the log holds frames before the two
    // events that must outlast it.
    Play(1);
    Record<RoomData_VKT>("B2").Reach();
    Step();
    EXPECT_TRUE(Data().SpendCoin(20));
    Record<SkinData_VKT>("Blue").Own("shop");
    Play(1);
    Data().SetCoin_VKT(45);
    Play(1);

    // What a kill leaves, with a byte of the log's first frame damaged.
    const std::filesystem::path file = options.dataFolder / "prefs.db", log = file.string() + "-wal";
    // Both files are copied while the engine still has the database open, since closing it may
    // move the log into the main file and delete it. They are written back after the engine is
    // gone.
    const std::string saved = Bytes(file);
    std::string logged = Bytes(log);
    engine.reset();
    constexpr size_t FirstFrameData = 32 + 24;
    ASSERT_GT(logged.size(), FirstFrameData + 100);
    // SQLite checks a running checksum over its log and ignores everything from the first bad
    // frame on. One flipped bit here therefore discards the whole log, and only what had reached
    // the main file remains.
    logged[FirstFrameData + 100] ^= 1;
    std::ofstream{file, std::ios::binary} << saved;
    std::ofstream{log, std::ios::binary} << logged;
    // The shared-memory index describes the old log; without it SQLite rebuilds the index from the
    // log file.
    std::filesystem::remove(file.string() + "-shm");

    Relaunch();
    StartServices();
    EXPECT_TRUE(Record<RoomData_VKT>("B2").IsUnlocked());
    EXPECT_TRUE(Record<ChapterData_VKT>("B").IsUnlocked());
    EXPECT_TRUE(Record<SkinData_VKT>("Blue").IsOwned());
    // 50 - 20 = 30 was saved with the purchase. The later 45 was only in the log and is lost with
    // it.
    EXPECT_EQ(Data().Coin_VKT(), 30);
}

TEST_F(Progress, AMissingListIsReportedAndLoadingGoesOn) {
    WriteContent("Datas/_List/Hats.yaml", "{record: BaseData, ID: hats}");
    Relaunch();
    StartServices();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Datas/_List/Hats")));
    EXPECT_TRUE(Data().Worlds);
    EXPECT_THROW(DataManagerC_VKT::CheckLists(), ContentError);
}

}  // namespace
