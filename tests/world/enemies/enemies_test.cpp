/*
 * Puts one enemy on a small navigable yard and checks how it catches, kills, loses or releases the
 * player. `EachEnemy` runs the same tests for every `Encounter`, while the `Enemies` tests deal
 * with the habits of a single kind. Most waiting goes through `PlayUntil`, which leaves an offer
 * open, or `Suffer`, which turns it down; the choice decides whether a shield can come between the
 * enemy and the player.
 */
#include "data/records/chapter_data.h"
#include "engine/content/resources.h"
#include "player/camera/rotator.h"
#include "player/camera/virtual_camera_controller.h"
#include "player/character/character_animator.h"
#include "player/player_health.h"
#include "screens/popups/gift_gui.h"
#include "screens/popups/save_game_gui.h"
#include "support/playground.h"
#include "world/enemies/police_bot.h"
#include "world/enemies/trap_bots.h"
#include "world/flow/booster_manager.h"
#include "world/flow/boosters.h"
#include "world/flow/gameplay_manager.h"
#include "world/flow/world_loader.h"

namespace {

class Enemies : public Playground {
protected:
    /// It stands at z = 16 and faces the player, on a mesh that covers the far half of the floor.
    void BootWith(const std::string& kind, const std::string& scenery = "") {
        // Doubled braces come out of `fmt::format` as single ones. Without scenery the list of
        // children ends in a comma, which YAML allows.
        Boot(fmt::format(R"(
- name: Yard
  NavMeshSurface: {{}}
  children: [{{use: Kit/Course/Block, at: [0, 0, 18], size: [24, 1, 22]}}, {}]
- {{use: Kit/Enemies/{}, at: [0, 0, 16], turn: [0, 180, 0]}})",
                         scenery, kind));
    }

    /// Plays, turning down the shield.
    bool Suffer(const std::function<bool()>& until, float seconds = 8) {
        return PlayUntil(
            [&] {
                // Runs before every test of the condition, so an offer is turned down in the frame
                // after it opens at the latest.
                Autopilot::RefuseOffers();
                return until();
            },
            seconds);
    }
    bool Dies(float seconds = 8) {
        return Suffer([] { return !player().IsAlive(); }, seconds);
    }
    bool CameraIsOnPlayer() { return VirtualCameraController_VKT::Ins()->IsFollowing(First<Rotator_VKT>().CFT()); }

    /// Sets a bomber on the player, shielded long enough to be out of its reach, and puts the player within reach.
    BomberTrapBot_VKT& CloseUpOnABomber() {
        BomberTrapBot_VKT& bomber = First<BomberTrapBot_VKT>();
        Place({0, 0, 12});
        EXPECT_TRUE(PlayUntil([&] { return bomber.StateName() == "BomberChaseState_VKT"; }));
        player().ToggleShield(true);
        Play(0.2f);
        player().ToggleShield(false);
        // Towards the start of the yard: with the bomber at z = 15 the player stands at 14.2.
        Place(bomber.Object().Position() - Math::Forward * 0.8f);
        return bomber;
    }
};

// What a kind of enemy is expected to do. `killSource` is looked for in the analytics event of the
// death, and `canRevive` decides both which screen follows and whether a shield is offered first.
struct Encounter {
    const char* kind;
    float distance;  ///< At which it gets a player who stands still.
    const char* killSource;
    bool canRevive;
};

class EachEnemy : public Enemies, public testing::WithParamInterface<Encounter> {
protected:
    // The enemy stands at z = 16, so a distance of 3 puts the player at z = 13.
    void Meet() { Place({0, 0, 16 - GetParam().distance}); }
};

// The suite has no prefix and the last argument names each case after its kind, as in
// `KillsAPlayerWhoStandsStill/Guard`.
INSTANTIATE_TEST_SUITE_P(, EachEnemy,
                         testing::Values(Encounter{"Guard", 3, "guard", true}, Encounter{"Bomber", 3, "bomber", true},
                                         Encounter{"Zombie", 3, "zombie", true},
                                         Encounter{"Tentacle", 2, "tentacle", false},
                                         Encounter{"Statue", 1, "statue", true}),
                         [](const auto& test) { return test.param.kind; });

TEST_P(EachEnemy, KillsAPlayerWhoStandsStill) {
    BootWith(GetParam().kind);
    Meet();
    ASSERT_TRUE(Dies());
    EXPECT_THAT(TakeEvents(),
                testing::Contains(testing::HasSubstr(fmt::format(R"("die_by":"{}")", GetParam().killSource))));
    EXPECT_TRUE(GetParam().canRevive ? AwaitScreen<ReviveGUI_VKT>() : AwaitScreen<SkipGUI_VKT>());

    ASSERT_TRUE(RegainControl());
    EXPECT_TRUE(CameraIsOnPlayer());
}

TEST_P(EachEnemy, OffersAShieldFirstIfItsKillCanBeRevived) {
    BootWith(GetParam().kind);
    // The shield is not on offer from the start, so the player first waits out of the way.
    ASSERT_TRUE(PlayUntil([] { return BoosterManagerC_VKT::Ins()->CanShowShield(); }, 60));
    const BotBase* bot = Scene::FindFirst<BotBase>();
    // A bot may have walked off meanwhile, so the player is put 2 m in front of wherever it is
    // now. An enemy that is no `BotBase` leaves `bot` null and is met at its fixed place.
    bot ? Place(bot->Object().Position() + bot->Object().Forward() * 2.0f) : Meet();
    // Either the offer opens and the player still lives, or, for the tentacle, no offer comes and
    // the player is dead already.
    EXPECT_EQ(AwaitScreen<GiftGUI_VKT>(), GetParam().canRevive);
    EXPECT_EQ(player().IsAlive(), GetParam().canRevive);
    EXPECT_TRUE(Dies());
}

TEST_P(EachEnemy, CanBeRunPast) {
    BootWith(GetParam().kind);
    // Passes 3 m to the side of the enemy, then turns off sideways. The first leg that fails ends
    // the run.
    EXPECT_TRUE(RunTo({3, 0, 8}) && RunTo({3, 0, 29}) && RunTo({18, 0, 29}));
    EXPECT_FALSE(Dies(4));
}

TEST_P(EachEnemy, LetsGoWhenAnotherWorldLoadsAtAnyMoment) {
    BootWith(GetParam().kind);
    const auto load = [this](const std::string& chapter) {
        bool loaded = false;
        WorldLoaderC_VKT::Ins()->LoadWorld(*Resources::Load<ChapterData_VKT>("Datas/Chapters/" + chapter),
                                           [&loaded] { loaded = true; });
        return Suffer([&loaded] { return loaded; }) && RegainControl();
    };
    // Nine moments, from 0.05 s to 2.45 s, so that the load cuts in before, during and after a
    // catch.
    for (float moment = 0.05f; moment < 2.5f; moment += 0.3f) {
        SCOPED_TRACE(moment);
        Meet();
        // The condition never holds, so this simply plays on for `moment` seconds while refusing
        // offers.
        Suffer([] { return false; }, moment);
        ASSERT_TRUE(load("Foundry"));
        // A blow begun in the old world must not land in the new one.
        EXPECT_FALSE(Dies(2.5f));
        EXPECT_TRUE(Autopilot::PlayerHasControl() && CameraIsOnPlayer());
        ASSERT_TRUE(load("Harbour"));
    }
}

TEST_F(Enemies, AGuardWalksItsCircuitAndChasesRoundAWall) {
    BootWith("Guard", "{use: Kit/Course/Wall, at: [0, 0, 14.5], size: [3, 3, 0.5]}");
    const SceneObject& guard = First<PoliceBot_VKT>().Object();
    EXPECT_TRUE(PlayUntil([&] { return guard.Position().x < -5.5f; }));
    // The guard has been to the far side and is back near the middle, so the wall lies between it
    // and the place chosen below.
    EXPECT_TRUE(PlayUntil([&] { return guard.Position().x > -0.5f; }));

    Play(0.5f);
    Place({0, 0, 13.4f});
    ASSERT_TRUE(Dies());
    // On the player's side of the wall: the guard came round and did not strike through it.
    EXPECT_LT(guard.Position().z, 14.5f);
    EXPECT_FALSE(CameraIsOnPlayer());
}

TEST_F(Enemies, AGuardGivesUpInSmokeAndWhereItCannotReach) {
    BootWith("Guard", "{use: Kit/Course/Block, at: [-2, 1, 14], size: [2, 1, 2]}");
    const PoliceBot_VKT& guard = First<PoliceBot_VKT>();
    const auto chases = [&] { return guard.StateName() == "ChaseState_VKT"; };
    Place({0, 0, 12});
    ASSERT_TRUE(PlayUntil(chases));
    // Raised by hand, as if the player stood in smoke. It has to be lowered again by the same
    // amount.
    ++player().SmokeZoneCount;
    // `PlayUntil` looks before its first frame, so without these steps it would still see the old
    // chase and return true.
    Step(2);
    EXPECT_FALSE(PlayUntil(chases, 3));

    // Onto the top of the block. The smoke stays until the move is done, so that no chase starts
    // on the ground.
    Place({-2, 1, 14});
    Step(5);
    --player().SmokeZoneCount;
    // The guard does want the player again; what follows shows that it still starts no chase it
    // cannot finish.
    ASSERT_TRUE(PlayUntil([&] { return guard.ChasePlayer(); }));
    EXPECT_FALSE(PlayUntil(chases, 5));
}

TEST_F(Enemies, ABlowWaitsForTheAnimatorAndSparesAPlayerWithHearts) {
    BootWith("Guard");
    player().Health().SetPoint(3);
    PoliceBot_VKT& guard = First<PoliceBot_VKT>();
    guard.Animator().Action(ActionType::Attack);
    guard.Attack(player());
    // The animator is busy with the action above, so the attack must not have begun.
    EXPECT_FALSE(guard.IsAttacking());

    Place({0, 0, 14});
    // Either outcome ends the wait, a seized player or a lost heart. The next line then tells them
    // apart.
    EXPECT_TRUE(Suffer([] { return !player().IsActivated() || player().Health().Point() == 2; }));
    EXPECT_TRUE(player().IsActivated() && CameraIsOnPlayer());
    EXPECT_FALSE(guard.IsAttacking());
}

TEST_F(Enemies, ABomberOutOfPatienceHarmsNobodyAndExplodesAgainWhenRevived) {
    BootWith("Bomber");
    BomberTrapBot_VKT& bomber = First<BomberTrapBot_VKT>();
    Place({0, 0, 12});
    ASSERT_TRUE(PlayUntil([this] { return Find("Alarm").ActiveSelf(); }));
    Place({});
    // An exploded bomber switches its own object off, which is how these tests notice the
    // explosion.
    ASSERT_TRUE(PlayUntil([&] { return !bomber.Object().ActiveSelf(); }));
    EXPECT_FALSE(Dies(1));

    // Raised by hand, this revives the bomber as a restart of the room would.
    GameplayManager_VKT::OnRestart.Raise();
    Place(bomber.Object().Position() + Math::Forward * 2.0f);
    EXPECT_TRUE(Dies());
    EXPECT_FALSE(bomber.Object().ActiveSelf());
}

TEST_F(Enemies, ABomberBurnsOneFuseAtATimeAndNoneOutlivesItsExplosion) {
    BootWith("Bomber");
    BomberTrapBot_VKT& bomber = CloseUpOnABomber();
    const int health = player().Health().Point();
    ASSERT_TRUE(Suffer([&] { return !bomber.Object().ActiveSelf(); }, 2));
    GameplayManager_VKT::OnRestart.Raise();
    Place({});
    // A fuse left over from before would go off in this time, and either the health or the
    // bomber's active flag would show it.
    Suffer([] { return false; }, 1);
    EXPECT_EQ(player().Health().Point(), health) << "a catch made while the fuse burnt";
    EXPECT_TRUE(bomber.Object().ActiveSelf()) << "once revived";
}

TEST_F(Enemies, ABomberThatExplodesWhileItsShieldOfferIsOpenHurtsNobodyAfterwards) {
    BootWith("Bomber");
    ASSERT_TRUE(PlayUntil([] { return BoosterManagerC_VKT::Ins()->CanShowShield(); }, 60));
    BomberTrapBot_VKT& bomber = CloseUpOnABomber();
    const int health = player().Health().Point();
    ASSERT_TRUE(PlayUntil([] { return IsOpen<GiftGUI_VKT>(); }, 1));
    // `PlayUntil` and not `Suffer`: the offer has to be still open when the bomber goes off. It is
    // refused only afterwards.
    ASSERT_TRUE(PlayUntil([&] { return !bomber.Object().ActiveSelf(); }, 2));
    Suffer([] { return false; }, 2);
    EXPECT_EQ(player().Health().Point(), health);
}

TEST_F(Enemies, AZombieOutOfPatienceGoesBackToItsPatrol) {
    BootWith("Zombie");
    const TrapBot_VKT& zombie = First<TrapBot_VKT>();
    Place({0, 0, 12});
    ASSERT_TRUE(PlayUntil([&] { return zombie.StateName() == "BomberChaseState_VKT"; }));
    Place({});
    // Below 10 it has followed the player well away from its post at z = 16; above 15 it is back.
    EXPECT_TRUE(PlayUntil([&] { return zombie.Object().Position().z < 10; }));
    EXPECT_TRUE(PlayUntil([&] { return zombie.Object().Position().z > 15; }, 15));
}

TEST_F(Enemies, AShieldPassesAStatueButNotATentacle) {
    Boot("- {use: Kit/Enemies/Statue, at: [0, 0, 5]}\n- {use: Kit/Enemies/Tentacle, at: [0, 0, 15]}");
    player().ToggleShield(true);
    EXPECT_TRUE(RunTo({0, 0, 10}));
    // The result is ignored, since the run is meant to end in death.
    RunTo({0, 0, 14});
    EXPECT_FALSE(player().IsAlive());
}

TEST_F(Enemies, AStatueLetsGoUnharmedWhenTheShieldOfferGivesNoAnswer) {
    BootWith("Statue");
    Place({0, 0, 15});
    ASSERT_TRUE(PlayUntil([] { return !player().IsActivated(); }));
    // Another booster's offer is put up while the statue holds the player and waits, so the shield
    // offer gives it no answer.
    BoosterManagerC_VKT::Ins()->ShowGetBooster(*Resources::Load<Booster_VKT>("Datas/Boosters/Speed"), false);
    Play(1);
    ASSERT_TRUE(RegainControl(3));
    EXPECT_FALSE(Dies(2));
    EXPECT_TRUE(CameraIsOnPlayer());
}

}  // namespace
