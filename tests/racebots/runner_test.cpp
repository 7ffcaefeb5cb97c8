/*
 * Sends racing bots over small courses written as text and checks how they cross, fall, crash and
 * finish. A course is a chain of areas that a test joins into one string and hands to BootRace,
 * and the bot is created only after that, because it needs the areas it will run. PlayUntil or
 * Play then moves the game on while the test watches the bot's pose, position, stage and whether
 * it has gone back to the pool. Positions inside an area are local, while the checks use world
 * positions, where this course stands at x = 100.
 */
#include "data/data_manager.h"
#include "data/records/shop_data.h"
#include "engine/navigation/nav_mesh_parts.h"
#include "engine/platform/input.h"
#include "race_stage.h"

using namespace NPBot;
using testing::ElementsAre;

namespace {

class Runner : public RaceStage {
protected:
    /// A 3 m gap over killing ground.
    static std::string Gap() {
        // The block spans z 13 to 20 (16.5 plus and minus half of 7) and the floor ends at z = 10,
        // which leaves the 3 m. The jump aims at z = 17, well inside the block, and the walk to z
        // = 30 ends the area.
        return Area(0, "ParkourArea: {}, RaceCourse: {steps: [{jump: [0, 0, 17]}, {go: [0, 0, 30]}]}",
                    "{use: Kit/Course/Block, at: [0, 0, 16.5], size: [6, 1, 7]},"
                    "{layer: Hazard, tag: DeadGround, at: [0, -6, 15], BoxCollider: {size: [60, 1, 60]}}");
    }
    // A block over z 10 to 20 whose y and height are the same number, so that the first step, at
    // that height and z = 14, is on its top. What goes in through more decides how the bot can get
    // up there.
    static std::string Tower(float height, const std::string& more = "") {
        // Literal braces are doubled since fmt takes a single one for a placeholder.
        return Area(
            0,
            fmt::format("ParkourArea: {{}}, RaceCourse: {{steps: [{{go: [0, {}, 14]}}, {{go: [0, 0, 30]}}]}}", height),
            fmt::format("{{use: Kit/Course/Block, at: [0, {0}, 15], size: [6, {0}, 10]}}, {1}", height, more));
    }
};

TEST_F(Runner, CrossesEachKindOfObstacleInItsPoseAndNeverThroughIt) {
    // Each course is paired with a pose that the bot must take at some point on it. The second has
    // solid ground all the way, so only the hazard trigger over z 7 to 9 makes its jump necessary.
    const std::pair<std::string, std::string> obstacles[] = {
        {Gap(), "Fall"},
        {Area(0, "ParkourArea: {}, RaceCourse: {steps: [{jump: [0, 0, 16]}, {go: [0, 0, 30]}]}",
              "{use: Kit/Course/Block, at: [0, 0, 15], size: [6, 1, 10]},"
              "{layer: Hazard, at: [0, 0, 8], BoxCollider: {size: [6, 1, 2], isTrigger: true}}"),
         "Fall"},
        {Tower(1.8f), "Ledge"},
        {Tower(6, "{use: Kit/Course/Ladder, at: [0, 0, 10], height: 6}"), "Ladder"},
        {Straight(0, "{use: Kit/Course/Wall, at: [0, 1.25, 8], size: [8, 3, 2]}"), "Crouch"},
    };
    for (const auto& [obstacle, pose] : obstacles) {
        SCOPED_TRACE(pose);
        // Each obstacle gets a fresh game, so nothing of the last bot or course remains.
        Relaunch();
        BootRace(obstacle + Area(1));
        const ParkourBot& bot = race().CreateBot({0, 1});
        std::set<std::string> poses;
        ASSERT_TRUE(PlayUntil(
            [&] {
                // A pose lasts for only part of the run, so they are gathered all the way and
                // searched at the end.
                poses.insert(Pose(bot));
                // A small ball at the middle of the body, 0.8 to 1 m above the feet, must touch
                // nothing solid. Feet on the ground don't count, but passing through a wall does.
                EXPECT_THAT(Physics::OverlapSphere(bot.Object().Position() + Math::Up * 0.9f, 0.1f,
                                                   {Layer::Default, Layer::Wall}),
                            testing::IsEmpty());
                // A finished bot goes back to the pool and is not destroyed, which is why its
                // stage and position can still be read below.
                return bot.IsInPool();
            },
            12));
        EXPECT_THAT(poses, testing::Contains(pose));
        EXPECT_EQ(bot.Profile().Stage(), 1);
        EXPECT_NEAR(bot.Object().Position().z, 30, 0.5f);
    }
}

TEST_F(Runner, FallsOffTheBrinkComesBackAndGivesUpAfterTooManyDeaths) {
    // With a DieRatio of 1 the bot falls at the gap on both runs instead of jumping it.
    BootRace(Gap() + Area(1), "DieRatio: 1");
    const ParkourBot& bot = race().CreateBot({0, 1});
    for (int death = 0; death < 2; ++death) {
        ASSERT_TRUE(PlayUntil([&] {
            const Vector3 at = bot.Object().Position();
            // Up to the brink at z = 10 it may be no more than 1 cm under the floor. Past it, any
            // height is allowed.
            EXPECT_TRUE(at.z > 10 || at.y > -0.01f) << "it sinks into the floor";
            return !bot.IsAlive();
        }));
        // The killing ground is centred at y = -6 and 1 m thick, so its top is at -5.5 and the bot
        // has to drop deep before it dies.
        EXPECT_LT(bot.Object().Position().y, -4);
        Step(3);
        EXPECT_EQ(Pose(bot), "Dead");
        ASSERT_TRUE(PlayUntil([&] { return bot.IsAlive(); }, 1.5f));
        EXPECT_THAT(bot.Object().Position(), IsNear(Vector3(100, 0, 0), 2.4f));
        // After the first death it plays on. After the second it comes back to life but is already
        // disconnected.
        EXPECT_EQ(bot.IsConnected(), death == 0);
    }
    Play(0.6f);
    // The notice of its leaving comes a little later than the disconnection, and only once.
    EXPECT_THAT(notices, ElementsAre("-Pip"));
}

TEST_F(Runner, CrashesWhereItsAuthorSaysAndAFallWithNoEdgeStillEnds) {
    // The wall is an entry of its own beside the areas, so its place is in world coordinates:
    // behind the start, at z = -5.
    BootRace(Straight(0, "{use: Kit/Race/Crash, at: [0, 0, 9]}") + Area(1) +
                 "- {use: Kit/Course/Wall, at: [100, 0, -5], size: [9, 4, 1]}",
             "DieRatio: 1");
    ParkourBot& bot = race().CreateBot({0, 1});
    ASSERT_TRUE(PlayUntil([&] { return !bot.IsAlive(); }));
    EXPECT_THAT(bot.Object().Position(), IsNear(Vector3(100, 0, 9), 1.3f));

    ParkourBot& blocked = race().CreateBot({0, 5});
    // Turned half round, the bot looks towards negative z, where the wall keeps it from any brink.
    blocked.Object().SetEulerAngles({0, 180, 0});
    bool ended = false;
    blocked.FallSuicide([&] { ended = true; });
    // The fall is given up after about 10 s: at 9.9 s the bot still stands on the floor, and by
    // 10.1 s the callback must have run all the same.
    Play(9.9f);
    EXPECT_NEAR(blocked.Object().Position().y, 0, 0.15f);
    Play(0.2f);
    EXPECT_TRUE(ended);
}

TEST_F(Runner, SentToAPointByKeysCrashesThereEvenWhenThePointFallsBehindItsTarget) {
    // Past z = 12 the point lies behind the way to the target, and a press finds no point at all.
    BootRace(Area(0, "ParkourArea: {FirstPointGroup: First, surfaces: [.]}",
                  "{use: Kit/Course/Block, at: [0, 0, 15], size: [6, 1, 10]},"
                  "{name: First, AreaPointGroup: {Points: [.], NextGroups: [Last]}},"
                  "{name: Last, at: [0, 0, 12], AreaPointGroup: {Points: [.], SuicidePoints: [Crash]}},"
                  "{name: Crash, use: Kit/Race/Crash, at: [2, 0, 17]}") +
             Area(1));
    const ParkourBot& bot = race().CreateBot({0, 1});
    // The key is never released, so it counts as held for the whole run.
    Input::QueueKey(Key::P, true);
    bool down = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            // The key goes down and up on alternate checks, which gives a new press every second
            // time. One press could come while no point can be found, so they go on until one
            // works.
            down = !down;
            Input::QueueKey(Key::Digit1, down);
            return !bot.IsAlive();
        },
        6));
    // The crash point's local x of 2 becomes 102 in the world.
    EXPECT_THAT(bot.Object().Position(), IsNear(Vector3(102, 0, 17), 1.3f));
}

TEST_F(Runner, PassesOverSkippedAreasAndTheRestOfOnesThatEndEarly) {
    BootRace(Area(0, "ParkourArea: {Skip: true}, RaceCourse: {}") +
             Area(1, "ParkourArea: {}, RaceCourse: {leaveAfter: 1, steps: [{go: [0, 0, 8]}, {go: [0, 0, 30]}]}") +
             Straight(2) + Area(3));
    const ParkourBot& bot = race().CreateBot({0, 3});
    // Area 0 is skipped, so the bot's stage is 1 before it has taken a step.
    EXPECT_EQ(bot.Profile().Stage(), 1);
    // Three seconds at the usual top speed of 7 make 21 m, too little for an area of 30 m. The bot
    // can be at z = 60 in time only if the rest of area 1 is passed over after its first step.
    ASSERT_TRUE(PlayUntil([&] { return bot.Profile().Stage() == 2; }, 3));
    EXPECT_NEAR(bot.Object().Position().z, 60, 0.5f);
}

TEST_F(Runner, WhoseStageLiesBeforeTheFirstAreaStillFinishes) {
    BootRace(Gap() + Area(1));
    const ParkourBot& bot = race().CreateBot({-1, 1});
    EXPECT_TRUE(PlayUntil([&] { return bot.IsInPool(); }, 15));
}

TEST_F(Runner, ThatIsDealtNoSkinStillFinishes) {
    BootRace(Tower(1.8f) + Area(1));
    DataManagerC_VKT& data = *DataManagerC_VKT::Ins();
    // Hats in place of the skins leave nothing that a bot could wear. This has to happen before
    // the bot is created, and the missing Animator shows that it worked.
    data.ShopSkins->Datas = data.Hats->Datas;
    const ParkourBot& bot = race().CreateBot({0, 1});
    ASSERT_EQ(bot.Object().GetInChildren<Animator>(true), nullptr);
    EXPECT_TRUE(PlayUntil([&] { return bot.IsInPool(); }, 12));
}

TEST_F(Runner, SprintsAfterABoostTriggerForAWhile) {
    BootRace(Straight(0, "{use: Kit/Race/Boost, at: [0, 0, 6]}") + Area(1));
    const AgentController& controller = race().CreateBot({0, 1}).Controller();
    // 9.5 is well above the normal limit of 7, so only the boost can take it there.
    ASSERT_TRUE(PlayUntil([&] { return glm::length(controller.Velocity()) > 9.5f; }, 2));
    Play(1.5f);
    EXPECT_EQ(controller.MaxSpeed(), 7);
}

TEST_F(Runner, AStoppedLinkMovesItNoFurther) {
    BootRace(Tower(6, "{use: Kit/Course/Ladder, at: [0, 0, 10], height: 6}") + Area(1));
    ParkourBot& bot = race().CreateBot({0, 1});
    ASSERT_TRUE(PlayUntil([&] { return Pose(bot) == "Ladder"; }));
    // Dying halts the climb, so the place is read only afterwards.
    bot.Die();
    const Vector3 place = bot.Object().Position();

    // This jump has yet to turn.
    bot.Controller().Jump(place - Math::Forward * 4.0f, Find("Floor"), [] { FAIL(); });
    // Stopping must also drop the callback, which fails the test if it ever runs.
    bot.Controller().StopOffmeshLink();
    Play(0.9f);
    EXPECT_EQ(bot.Object().Position(), place);
}

TEST_F(Runner, SwitchesOnAHandMadeAreaWhileItIsThere) {
    BootRace(Area(0, "ParkourArea: {FirstPointGroup: First, surfaces: [.], links: [Long link]}",
                  "{name: First, AreaPointGroup: {Points: [.], NextGroups: [Last]}},"
                  "{name: Last, at: [0, 0, 6], AreaPointGroup: {Points: [.]}},"
                  "{name: Long link, NavMeshLink: {startPoint: [0, 0, 9.5], endPoint: [0, 0, 20.5]}, "
                  "OffMeshLinkExtension: {BonusForce: 3}}") +
             Area(1));
    const auto& link = Get<NavMeshLink>("Long link");
    // The link is off until a bot enters the area and goes off again when the bot leaves, so the
    // reference is taken before there is any bot.
    EXPECT_FALSE(link.Enabled());
    const ParkourBot& bot = race().CreateBot({0, 1});
    EXPECT_TRUE(link.Enabled());
    // The link leads over 11 m of level ground, so a height above 4 m can only come from the jump.
    EXPECT_TRUE(PlayUntil([&] { return bot.Object().Position().y > 4; }));
    ASSERT_TRUE(PlayUntil([&] { return bot.Profile().Stage() == 1; }));
    EXPECT_FALSE(link.Enabled());
}

TEST_F(Runner, KeepsItsGroundAndItsLinksFromOtherAgents) {
    BootRace(Gap() + Area(1) +
             "- {at: [100, 0, 0], NavMeshSurface: {}, children: [{use: Kit/Course/Block, size: [6, 1, 8]}]}");
    const Vector3 from{100, 0, 0}, to{100, 0, 17};
    // The same two points are asked for twice: a path exists with Reserved access, but not for an
    // agent with the default access.
    EXPECT_EQ(NavMesh::CalculatePath(from, to, NavAccess::Reserved).status, NavMeshPathStatus::Complete);
    EXPECT_EQ(NavMesh::CalculatePath(from, to).status, NavMeshPathStatus::Invalid);
    // The plain surface has a block of its own, 8 m long and centred at z = 0, so for others the
    // ground ends at z = 4.
    EXPECT_NEAR(NavMesh::Raycast(from, to).value().z, 4, 0.6f);
}

}  // namespace
