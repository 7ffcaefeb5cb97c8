/*
 * Agents are put on small baked scenes and played forward in time, then checked for where they
 * stand, how fast they go and which way they face. The cases go from one agent walking round a
 * wall to packs crossing links, agents meeting head on, obstacles that come off, and scenes
 * replaced under an agent's feet. Spawn gives agents the same acceleration and turning speed, so
 * the expected times and speeds can be worked out by hand. Destinations are mostly given once and
 * must be kept through whatever happens on the way.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/nav_mesh_parts.h"
#include "support/stage.h"

namespace {

// The box is 1 high with its centre at -0.5, so the ground is at y = 0 and runs from -15 to 15 on
// x and z.
const std::string Yard = "- {name: Yard, NavMeshSurface: {}, BoxCollider: {size: [30, 1, 30], center: [0, -0.5, 0]}}\n";

/// Small turned platforms that wind, climb and drop, each linked to the next.
const std::string SteppingStones = R"(
- NavMeshSurface: {}
  children:
    - repeat: 61
      name: Stone ${i}
      at: [sin($i * 25) * 7, sin($i * 40) * 2, $i * 3.7]
      children: [{turn: [0, $i * 17, 0], BoxCollider: {size: [1.5, 1, 1.5], center: [0, -0.5, 0]}}]
- repeat: 60
  name: Link ${i}
  NavMeshLink:
    startPoint: [sin($i * 25) * 7, sin($i * 40) * 2, $i * 3.7 + 0.7]
    endPoint: [sin($i * 25 + 25) * 7, sin($i * 40 + 40) * 2, $i * 3.7 + 3]
)";

// Stone 0 of the stepping stones lies at the origin, so an agent spawned at {} starts on it. A
// link leaves 0.7 beyond the centre of its stone on z and ends 0.7 short of the next, as 3.7 - 3 =
// 0.7.
class Agents : public Stage {
protected:
    // The agent belongs to the new scene object, so the reference holds only as long as that
    // object lives.
    NavMeshAgent& Spawn(Vector3 position, float speed = 5) {
        SceneObject& object = Scene::Create("Agent");
        object.SetPosition(position);
        auto& agent = object.Add<NavMeshAgent>();
        agent.speed = speed;
        agent.acceleration = 20;
        agent.angularSpeed = 360;
        return agent;
    }
    static Vector3 At(const NavMeshAgent& agent) { return agent.Object().Position(); }
    // Play ends as soon as the agent is within 0.1 of the place. The result is false if the time
    // runs out first.
    bool Reaches(const NavMeshAgent& agent, Vector3 place, float seconds = 10) {
        return PlayUntil([&] { return glm::distance(At(agent), place) < 0.1f; }, seconds);
    }
};

TEST_F(Agents, WalkRoundWallsAtTheirSpeedAndStopWhereTheyAreToldTo) {
    // The wall spans x from -4 to 4 and z from 4.75 to 5.25, right across the straight way to the
    // destination.
    Load(Yard + "- {NavMeshSurface: {}, at: [0, 1, 5], BoxCollider: {size: [8, 2, 0.5]}}");
    NavMeshAgent& agent = Spawn({});
    agent.SetDestination({0, 1, 10});
    // The destination was asked for 1 m up and is brought down onto the mesh.
    EXPECT_THAT(agent.Destination(), IsNear(Vector3(0, 0, 10), 0.01));
    // The straight way is 10 m. Round the end of the wall, kept half a metre off it, the legs are
    // about 6.2 + 1.5 + 6.2 = 13.9.
    EXPECT_NEAR(agent.RemainingDistance(), 13.8, 0.7);
    Play(0.1f);
    // An acceleration of 20 for 0.1 s gives 2. Half a second later it would be 12, but the speed
    // of 5 caps it.
    EXPECT_NEAR(glm::length(agent.Velocity()), 2, 0.01);
    Play(0.5f);
    EXPECT_NEAR(glm::length(agent.Velocity()), 5, 0.01);
    EXPECT_LT(Math::Angle(agent.Object().Forward(), agent.Velocity()), 1);

    agent.isStopped = true;
    Play(0.5f);
    EXPECT_EQ(agent.Velocity(), Vector3{});
    // No destination is set again, so the path has to survive the stop.
    agent.isStopped = false;
    Play(3);
    EXPECT_THAT(At(agent), IsNear(Vector3(0, 0, 10), 0.03));
    EXPECT_EQ(agent.Velocity(), Vector3{});

    agent.stoppingDistance = 2;
    agent.SetDestination({10, 0, 10});
    Play(3);
    // From (0, 0, 10) towards x = 10, a stopping distance of 2 ends the walk at x = 8.
    EXPECT_THAT(At(agent), IsNear(Vector3(8, 0, 10), 0.03));

    EXPECT_FALSE(agent.SetDestination(Vector3{INFINITY}));
    EXPECT_TRUE(agent.Warp({-5, 0.5, -5}));
    // Time passes after the warp to show that the earlier destination does not draw the agent
    // back.
    Play(0.5f);
    EXPECT_THAT(At(agent), IsNear(Vector3(-5, 0, -5), 0.01));
}

TEST_F(Agents, LeaveEachLinkToTheirOwnerWhenAskedTo) {
    Load(SteppingStones);
    NavMeshAgent& agent = Spawn({}, 20);
    agent.autoTraverseOffMeshLink = false;
    agent.SetDestination(Find("Stone 60").Position());
    ASSERT_EQ(agent.PathStatus(), NavMeshPathStatus::Complete);
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(PlayUntil([&] { return agent.IsOnOffMeshLink(); }, 1)) << i;
        const OffMeshLinkData link = *agent.CurrentOffMeshLink();
        ASSERT_EQ(link.owner->Object().Name(), fmt::format("Link {}", i));
        EXPECT_THAT(link.endPos, IsNear(link.owner->End(), 0.8));

        // The agent's object is carried off by hand and has to stay exactly there, as an agent on
        // a link it does not cross by itself must leave the position to its owner.
        const Vector3 inTheAir = link.startPos + Math::Up * 3.0f;
        agent.Object().SetPosition(inTheAir);
        // Links 0, 7, 14 and so on are switched off while the agent is on them. Completing such a
        // link must still lead on to the next.
        if (i % 7 == 0) link.owner->SetEnabled(false);
        Step(2);
        ASSERT_EQ(At(agent), inTheAir);
        agent.CompleteOffMeshLink();
    }
    EXPECT_TRUE(Reaches(agent, agent.Destination(), 1));
}

TEST_F(Agents, AllGetOverNarrowStonesInAPackAtALowFrameRate) {
    Load(SteppingStones);
    // At 15 frames a second the fastest agent, with speed 12, covers 0.8 m a frame, more than half
    // of a 1.5 m stone.
    framesPerSecond = 15;
    std::vector<NavMeshAgent*> pack;
    for (int i = 0; i < 6; ++i) {
        pack.push_back(&Spawn(Find("Stone 60").Position(), 7 + i));
        // Gives the six different priorities, so that no two are equally important when they crowd
        // on the same stone.
        pack.back()->avoidancePriority += i;
        pack.back()->SetDestination({});
    }
    Play(60);
    // The tolerance is 1 m because six agents cannot all stand on the one point they were sent to.
    for (const NavMeshAgent* agent : pack) EXPECT_THAT(At(*agent), IsNear(Vector3{}, 1));
}

TEST_F(Agents, GiveWayToMoreImportantOnes) {
    Load(Yard);
    NavMeshAgent& first = Spawn({0, 0, -6});
    NavMeshAgent& second = Spawn({0, 0, 6});
    // A higher number is less important, so second is the one that has to step aside.
    second.avoidancePriority = first.avoidancePriority + 1;
    first.SetDestination({0, 0, 6});
    second.SetDestination({0, 0, -6});
    for (int i = 0; i < 240; ++i) {
        Step();
        // The first must hold its straight line at x = 0 while the other goes round it.
        ASSERT_NEAR(At(first).x, 0, 0.01);
        ASSERT_GT(glm::distance(At(first), At(second)), 0.6);
    }
    EXPECT_TRUE(Reaches(second, {0, 0, -6}));

    // Sends the first to the very spot where the second now stands, which has to make room. Once
    // the first leaves, the second returns there without being told again.
    first.SetDestination({0, 0, -6});
    EXPECT_TRUE(Reaches(first, {0, 0, -6}));
    Play(2);
    EXPECT_GT(glm::distance(At(first), At(second)), 0.7);
    first.SetDestination({0, 0, 6});
    EXPECT_TRUE(Reaches(second, {0, 0, -6}));
}

TEST_F(Agents, WaitAtAnObstacleAndGoOnOnceItIsOff) {
    // The gate is as wide as the yard and covers z from 4.5 to 5.5, so there is no way round it.
    Load(Yard + "- {name: Gate, at: [0, 1, 5], NavMeshObstacle: {size: [30, 2, 1]}}");
    NavMeshAgent& agent = Spawn({});
    agent.SetDestination({0, 0, 10});
    Play(3);
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::Partial);
    // The near face is at 4.5, and the agent stops some 0.4 short of it.
    EXPECT_NEAR(At(agent).z, 4.1, 0.25);
    Find("Gate").SetActive(false);
    EXPECT_TRUE(Reaches(agent, {0, 0, 10}));
}

TEST_F(Agents, OutliveTheirSceneAndWalkInTheNext) {
    WriteContent("Scenes/Stones.yaml", SteppingStones);
    WriteContent("Scenes/Void.yaml", "[]");
    WriteContent("Scenes/Yard.yaml", Yard);
    Scene::LoadNow("Stones");
    NavMeshAgent& agent = Spawn({});
    // Without this the agent would go with its scene at the next LoadNow.
    agent.Object().MakePersistent();
    agent.autoTraverseOffMeshLink = false;
    agent.SetDestination(Find("Stone 2").Position());
    ASSERT_TRUE(PlayUntil([&] { return agent.IsOnOffMeshLink(); }));

    Scene::LoadNow("Void");
    Step();
    // The data of the link outlives the link, but its owner has gone with the scene and reads as
    // empty.
    EXPECT_FALSE(agent.CurrentOffMeshLink()->owner);
    agent.CompleteOffMeshLink();
    Step();
    EXPECT_FALSE(agent.IsOnNavMesh());

    // There is no mesh to place this on yet. The agent has to keep it and set off once the yard is
    // loaded.
    agent.SetDestination({-5, 0, 0});
    Scene::LoadNow("Yard");
    EXPECT_TRUE(Reaches(agent, {-5, 0, 0}));
}

}  // namespace
