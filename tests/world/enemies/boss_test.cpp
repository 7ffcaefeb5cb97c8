/*
 * Plays the boss fight through from the porch to the exit, won, lost, without the launcher and cut
 * short by a world load. The tests share the steps `WalkIn` and `KeepAway`, and `isBarUp` follows
 * the boss's attack events, so it tells whether a fight is on. `RegainControl` stands between a
 * scene and the next step, as the scenes take the player and the camera away.
 */
#include "world/enemies/boss.h"

#include "data/records/chapter_data.h"
#include "data/records/item_data.h"
#include "engine/content/resources.h"
#include "player/camera/rotator.h"
#include "player/camera/virtual_camera_controller.h"
#include "support/playground.h"
#include "world/flow/world_loader.h"

namespace {

constexpr float Entrance = 36, Exit = 60;  ///< Along z.

class BossFight : public Playground {
protected:
    void SetUp() override {
        Boot("- {use: Kit/BossArena, at: [0, 0, 36]}");
        Listen();
    }

    // A test that reboots calls this again before it relies on `isBarUp`.
    void Listen() {
        Boss_VKT::OnStartAttack.Subscribe(&bar, [this](const std::string&) { isBarUp = true; });
        Boss_VKT::OnEndAttack.Subscribe(&bar, [this] { isBarUp = false; });
    }

    /// Over the porch, up to the face scene.
    void WalkIn() {
        Place({0, 0, Entrance - 5});
        RunTo({0, 0, Entrance + 8});
    }

    /// Runs round the arena until the death scene takes over.
    void KeepAway() {
        const Vector3 corners[] = {{9, 0, 3}, {9, 0, 21}, {-9, 0, 21}, {-9, 0, 3}};
        // Three rounds of the four corners at most; a `RunTo` that fails ends them early. The
        // corners count from the entrance, so the first lies at z = 3 + 36 = 39.
        for (int leg = 0; leg < 12 && RunTo(corners[leg % 4] + Math::Forward * Entrance);) ++leg;
    }

    bool CameraIsOnPlayer() { return VirtualCameraController_VKT::Ins()->IsFollowing(First<Rotator_VKT>().CFT()); }
    bool IsDoorOpen() { return Find("Leaf").Position().y > 4; }
    static int Launchers() { return Resources::Load<ItemData_VKT>("Datas/Boss/Launcher")->Quantity(); }

    Referable bar;
    bool isBarUp = false;
};

TEST_F(BossFight, IsWonByKeepingAwayAndStaysWon) {
    WalkIn();
    // During the face scene the player is held, the camera is elsewhere and the fight has not
    // begun.
    EXPECT_FALSE(player().IsActivated() || CameraIsOnPlayer() || isBarUp);
    EXPECT_FALSE(player().IsCarryingNormal());
    ASSERT_TRUE(RegainControl());
    EXPECT_TRUE(isBarUp);

    KeepAway();
    ASSERT_TRUE(player().IsAlive());
    // The boss is already dead here, but the door stays shut until the death scene is over.
    EXPECT_FALSE(First<Boss_VKT>().IsAlive() || isBarUp || IsDoorOpen());
    ASSERT_TRUE(RegainControl());
    EXPECT_TRUE(IsDoorOpen() && CameraIsOnPlayer() && player().IsCarryingNormal());
    EXPECT_EQ(Launchers(), 0);

    // The victory has to come from the saved data now: the way to the exit is open without a
    // fight.
    Reboot();
    Listen();
    WalkIn();
    EXPECT_TRUE(RunTo({0, 0, Exit + 0.3f}));
    EXPECT_FALSE(First<Boss_VKT>().IsAlive() || isBarUp);
    EXPECT_EQ(Launchers(), 0);
}

TEST_F(BossFight, IsLostByStandingStillAndCanBeTakenUpAgain) {
    WalkIn();
    ASSERT_TRUE(PlayUntil(
        [] {
            // Refused before each frame, so that no offer can keep the player alive.
            Autopilot::RefuseOffers();
            return !player().IsAlive();
        },
        15));
    ASSERT_TRUE(RegainControl());
    Play(8);
    WalkIn();
    KeepAway();
    EXPECT_TRUE(player().IsAlive());
    EXPECT_FALSE(First<Boss_VKT>().IsAlive());
}

TEST_F(BossFight, CannotBeWonWithoutTheLauncher) {
    // `WalkIn` would start at z = 31. Starting at 38 leaves out the way over the porch, and with
    // it the launcher.
    Place({0, 0, Entrance + 2});
    RunTo({0, 0, Entrance + 8});
    ASSERT_TRUE(RegainControl());
    const int hitPoints = First<Boss_VKT>().CurrentHP();
    Play(2);
    EXPECT_EQ(First<Boss_VKT>().CurrentHP(), hitPoints);
}

TEST_F(BossFight, LeavesNothingBehindWhenAnotherWorldLoads) {
    const auto load = [this](const std::string& chapter) {
        bool loaded = false;
        WorldLoaderC_VKT::Ins()->LoadWorld(*Resources::Load<ChapterData_VKT>("Datas/Chapters/" + chapter),
                                           [&loaded] { loaded = true; });
        return PlayUntil([&loaded] { return loaded; }) && RegainControl();
    };
    // The face scene, rockets in the air, the blow, and at last the death scene.
    for (const float moment : {0.1f, 1.8f, 3.0f, 5.5f, 6.0f, 3.2f}) {
        SCOPED_TRACE(moment);
        WalkIn();
        Play(moment);
        if (moment == 3.2f) Press(Key::B);
        ASSERT_TRUE(load("Foundry"));
        Play(4);
        EXPECT_TRUE(Autopilot::PlayerHasControl() && CameraIsOnPlayer());
        EXPECT_FALSE(isBarUp);
        // Back to the arena's world, where the next pass walks in again.
        ASSERT_TRUE(load("Harbour"));
    }
}

}  // namespace
