/*
 * Tests that saved values survive a kill and that odd ones do not stop the game. The first test
 * forks a child that plays on until it is killed, while the parent waits; what the child noted in
 * shared memory is then compared with what a relaunch loads. The second fills the keys with one
 * extreme value at a time, reboots on them, and goes through purchases, menus, a room change and
 * damage.
 */
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <thread>

#include "data/records/chapter_data.h"
#include "data/records/item_data.h"
#include "data/records/shop_data.h"
#include "engine/core/random.h"
#include "engine/platform/prefs.h"
#include "support/playground.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/level_manager.h"

namespace {

class Saves : public Playground {
protected:
    static DataManagerC_VKT& Data() { return *DataManagerC_VKT::Ins(); }

    // Multiplying by 31 before each addition makes the order count, so two equal saves match as
    // long as `Prefs::All()` lists them in the same order.
    static size_t Fingerprint() {
        size_t sum = 0;
        for (const auto& [key, value] : Prefs::All())
            sum = sum * 31 + std::hash<std::string>{}(key)*7 + std::hash<Prefs::Stored>{}(value);
        return sum;
    }

    /// One bit for each skin.
    static unsigned OwnedSkins() {
        // The first skin ends up in the highest bit. With the first and third of three owned,
        // `bits` goes 1, 2, 5.
        unsigned bits = 0;
        for (const ShopData_VKT* skin : Resources::Load<ListShopData_VKT>("Datas/_List/Skins")->Datas)
            bits = bits * 2 + skin->IsOwned();
        return bits;
    }

    /// Earns, buys, reaches a room or restarts.
    void ChangeSomething(RandomSource& random) {
        ShopData_VKT& skin = *Data().ShopSkins->Datas[random.Range(0, std::ssize(Data().ShopSkins->Datas))];
        // Of a hundred equal draws, ten try to buy the skin, one changes the room and one
        // restarts. Coins are earned before any of these, whatever the draw.
        const int draw = random.Range(0, 100);
        Data().GetCoin(7, 0);
        if (draw < 10 && Data().SpendCoin(skin.Price)) skin.Own("");
        if (draw == 10) GameplayManager_VKT::Ins()->Go(*Data().Worlds->AllRooms()[random.Range(0, 24)]);
        if (draw == 11) GameplayManager_VKT::Ins()->RestartGame();
    }
};

}  // namespace

// Each repetition (--gtest_repeat) kills at other moments.
TEST_F(Saves, AGameKilledAtAnyMomentKeepsAWholeFrameAndEveryOwnedSkin) {
    // Atomic because two processes use it at once, and the child may be killed between any two
    // writes.
    struct Progress {
        std::atomic<size_t> committed, committing;
        std::atomic<unsigned> skins;
        std::atomic<bool> playing;
    };
    // Shared, so that the child's notes reach the parent and outlast the kill; a private mapping
    // would be copied at the fork. Anonymous memory starts as zeros.
    auto* const progress = static_cast<Progress*>(
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    // Static, so that a repetition in the same process goes on with new numbers.
    static RandomSource random;
    Boot();

    // The counter hides the system function of the same name, hence `::kill` below.
    for (int kill = 0; kill < 5; ++kill) {
        // Dropped before the fork, so that parent and child do not both hold the same running
        // engine. A fork also carries over just the calling thread.
        engine.reset();
        progress->playing = false;
        // Seeded from the parent's generator: numbers drawn in the child do not advance the
        // parent's, so each pass gets a fresh seed here.
        RandomSource childsRandom{random.Bits()};
        const pid_t child = fork();
        if (child == 0) {
            Reboot();
            // Noted inside the frame, ahead of `committed`. A kill between the two notes may leave
            // either state on disk.
            engine->On(Phase::Destruction).Subscribe(this, [&] { progress->committing = Fingerprint(); });
            // `playing` is set after a whole pass, so by then both `committed` and `skins` hold
            // real values.
            for (;; progress->playing = true) {
                ChangeSomething(childsRandom);
                Autopilot::RefuseOffers();
                Step();
                progress->committed = Fingerprint();
                progress->skins = OwnedSkins();
            }
        }
        while (!progress->playing) ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the game did not start";
        // Up to 80 milliseconds, so the kill can fall anywhere within a frame.
        std::this_thread::sleep_for(std::chrono::microseconds{random.Range(0, 80'000)});
        int status = 0;
        ::kill(child, SIGKILL);
        // Waits until the child is really gone before the parent opens the same saves.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        Relaunch();
        // The save must equal the last finished frame or the one being finished, never a mixture.
        EXPECT_THAT(Fingerprint(), testing::AnyOf(progress->committed.load(), progress->committing.load()));
        // Skins may be ahead of the note but not behind it: with 101 noted, 111 passes and 001
        // fails.
        EXPECT_EQ(OwnedSkins() & progress->skins, progress->skins);
    }
    munmap(progress, sizeof(Progress));
}

TEST_F(Saves, TheGameIsPlayedWhateverItsKeysHold) {
    Boot();
    RandomSource random;
    // Play writes keys of its own, which are then collected from `Prefs::All()`.
    for (int i = 0; i < 50; ++i) ChangeSomething(random);
    // Listed by hand because a key that has not been written yet would not show up among the
    // stored ones. A key that occurs twice is merely set twice.
    std::vector<std::string> keys = {"can_vibrate",
                                     "is_rated_app",
                                     "rate_count",
                                     "fov_seting",
                                     "sensitive_seting",
                                     "is_tps",
                                     "is_selected_view",
                                     "check_point_count",
                                     "playing_world_id",
                                     "selected_world_id",
                                     "clear_stage_open_count",
                                     "play_time",
                                     "player_exp",
                                     "player_health_point",
                                     "holding_item_id",
                                     "IsSkippedAOA",
                                     "NumInterShowed",
                                     "NumRewardShowed",
                                     "LastTimeRefocusShow",
                                     "Settings",
                                     "last_time_login",
                                     "day_login",
                                     "use_rate_remote_bool",
                                     "level_show_rate_remote_int",
                                     "level_show_inter_remote_int",
                                     "time_delay_show_fly_vehicle_remote_float"};
    for (const auto& [key, value] : Prefs::All()) keys.push_back(key);
    for (const char* group : {"Master", "BgMusic", "SFX"})
        keys.insert(keys.end(), {fmt::format("is_audio_on_{}", group), fmt::format("audio_volumn_{}", group)});
    for (const ShopData_VKT* skin : Data().ShopSkins->Datas) keys.push_back("get_skin_progress_" + skin->ID);
    for (const ItemData_VKT* item : Data().Items->Datas) keys.push_back("item_quantity_" + item->ID);

    const Prefs::Stored wildValues[] = {
        std::numeric_limits<int>::max(),   std::numeric_limits<int>::min(), -1, 1, 3e38f, -3e38f, "\xFF\xFE{",
        R"({"value":9223372036854775807})"};
    for (const Prefs::Stored& wild : wildValues) {
        SCOPED_TRACE(testing::PrintToString(wild));
        // Clears what the last round left, so that each value is tried on its own.
        Prefs::DeleteAll();
        for (const std::string& key : keys) {
            // `get_if` gives null for the types that the value does not hold, so the setter that
            // matches its type is the one that runs.
            if (const int* number = std::get_if<int>(&wild)) Prefs::SetInt(key, *number);
            if (const float* number = std::get_if<float>(&wild)) Prefs::SetFloat(key, *number);
            if (const auto* text = std::get_if<std::string>(&wild)) Prefs::SetString(key, *text);
        }
        // The values must be in place before this, as the game is to start from them.
        Reboot();
        SetAdverts(Sdk::AdFormat::Interstitial, Sdk::AdOutcome::Finish);
        Data().GetCoin(5, 1);
        LevelManager_VKT::Ins()->CollectExp(1);
        for (ItemData_VKT* item : Data().Items->Datas) item->Collect(1);
        for (const char* button : {"HeartButton", "ShopButton", "PauseButton"}) {
            Tap(button);
            Play(1);
            ASSERT_TRUE(RegainControl());
        }
        GameplayManager_VKT::Ins()->NextRoom();
        Play(1);
        player().TakeDamage(true, "test", true);
        ASSERT_TRUE(RegainControl(40));
        EXPECT_TRUE(RunTo(Position() + Math::Right * 3.0f));
    }
}
