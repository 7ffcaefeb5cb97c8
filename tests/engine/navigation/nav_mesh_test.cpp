/*
 * Scenes of a few boxes and wedges are baked into a mesh, which is then asked for nearest points,
 * paths and rays. Most path checks go through Status, which asks both CalculatePath and HasPath
 * and so keeps the two in agreement. Complete means the goal is reached, Partial that the goal is
 * on the mesh but cut off, and Invalid that an end has no mesh near it. The last tests cover what
 * is reported when a link misses the mesh or a surface or obstacle is too large.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/content/survey.h"
#include "engine/navigation/nav_mesh_parts.h"
#include "support/stage.h"

using enum NavMeshPathStatus;

namespace {

using NavigationMesh = Stage;

/// Checks that the cheaper question has the same answer.
NavMeshPathStatus Status(Vector3 from, Vector3 to) {
    // HasPath has only two answers, so Partial and Invalid must both come out as false.
    const NavMeshPathStatus status = NavMesh::CalculatePath(from, to).status;
    EXPECT_EQ(NavMesh::HasPath(from, to), status == Complete)
        << testing::PrintToString(from) << " to " << testing::PrintToString(to);
    return status;
}

TEST_F(NavigationMesh, IsBakedFromTheSolidCollidersThatASurfaceAsksFor) {
    EXPECT_FALSE(NavMesh::SamplePosition({}, 100));
    // The floor's top is at y = 3 and the tower stands on it up to 9. The ramp climbs from z = -14
    // to meet the floor's edge at z = -6. The boxes from x = 20 to 50 are a trigger, on layer
    // Hazard, under a NavMeshIgnore and outside the surface, and none of them may be baked.
    Load(R"(
- NavMeshSurface: {}
  children:
    - {name: Floor, at: [0, 2.5, 0], BoxCollider: {size: [12, 1, 12]}}
    - {name: Tower, at: [0, 6, 0], BoxCollider: {size: [4, 6, 4]}}
    - {name: Ramp, at: [0, 1.5, -10], MeshCollider: {shape: Wedge, size: [4, 3, 8]}}
    - {at: [20, 0, 0], BoxCollider: {size: 4, isTrigger: true}}
    - {at: [30, 0, 0], BoxCollider: {size: 4}, layer: Hazard}
    - {at: [40, 0, 0], NavMeshIgnore: {}, children: [{BoxCollider: {size: 4}}]}
- {at: [50, 0, 0], BoxCollider: {size: 4}}
)");
    // The point is 1 m above the floor, so a reach of 1.1 finds it and 0.9 below does not.
    EXPECT_THAT(NavMesh::SamplePosition({4, 4, 4}, 1.1f).value(), IsNear(Vector3(4, 3, 4), 0.01));
    EXPECT_THAT(NavMesh::SamplePosition({0, 1.5, -10}, 1).value(), IsNear(Vector3(0, 1.5, -10), 0.15));
    EXPECT_FALSE(NavMesh::SamplePosition({4, 4, 4}, 0.9f));
    // This is the middle of the tower's foot. Its sides are 2 m away and the mesh keeps clear of
    // them, so nothing is within reach.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 3, 0}, 2));
    // The boxes are 4 high, so their tops are at y = 2 and a sample would land right on one if it
    // were baked. The infinite x has to be answered with nothing as well.
    for (const float x : {20.0f, 30.0f, 40.0f, 50.0f, INFINITY})
        EXPECT_FALSE(NavMesh::SamplePosition({x, 2, 0}, 3)) << x;

    const NavMeshPath round = NavMesh::CalculatePath({0, 0.5, -13}, {0, 3, 4});
    EXPECT_EQ(round.status, Complete);
    // The tower is in the way, so besides the two ends the path needs at least two corners round
    // it.
    EXPECT_GE(round.corners.size(), 4u);
    EXPECT_EQ(Status({4, 3, 4}, {0, 9, 0}), Partial);
    EXPECT_EQ(Status({4, 3, 4}, {50, 2, 0}), Invalid);

    EXPECT_FALSE(NavMesh::Raycast({4, 3, 4}, {4, 3, -4}));
    // The tower's side is at x = 2, and the mesh ends about half a metre before it.
    EXPECT_THAT(NavMesh::Raycast({4, 3, 0}, {-4, 3, 0}).value(), IsNear(Vector3(2.5, 3, 0), 0.25));
}

TEST_F(NavigationMesh, FollowsItsSurfacesLinksAndObstaclesAsTheyAreSwitched) {
    // Near covers z from -2 to 12 and Far from 8 to 20, so the two overlap between 8 and 12. The
    // island is reached only by Drop, which leads one way from z = 20 down to z = 28.
    Load(R"(
- name: Near
  NavMeshSurface: {}
  children: [{name: Geometry, at: [0, -0.5, 5], BoxCollider: {size: [4, 1, 14]}}]
- name: Far
  NavMeshSurface: {}
  children:
    - {at: [0, -0.5, 14], BoxCollider: {size: [4, 1, 12]}}
    - {at: [0, -3.5, 28], BoxCollider: {size: [1.5, 1, 1.5]}}
- {name: Drop, at: [0, 0, 20], NavMeshLink: {endPoint: [0, -3, 8], bidirectional: false}}
- {name: Gate, at: [0, 1, 4], NavMeshObstacle: {size: [4, 2, 0.2], enabled: false}}
)");
    // The mesh is already baked, so taking its collider away must not change the paths below.
    Find("Geometry").SetActive(false);
    const Vector3 start{}, shared{0, 0, 10}, far{0, 0, 17}, island{0, -3, 28};
    EXPECT_EQ(Status(start, island), Complete);
    EXPECT_EQ(Status(island, start), Partial);

    Get<NavMeshObstacle>("Gate").SetEnabled(true);
    // The gate's near face is at z = 3.9, and the path ends some 0.4 before it.
    EXPECT_NEAR(NavMesh::CalculatePath(start, far).corners.back().z, 3.5, 0.25);
    Get<NavMeshObstacle>("Gate").SetEnabled(false);
    Get<NavMeshLink>("Drop").SetEnabled(false);
    EXPECT_EQ(Status(start, island), Partial);

    Get<NavMeshSurface>("Far").SetEnabled(false);
    // The shared point lies on both surfaces, so either one alone still serves it. The far point
    // at z = 17 and the start at z = 0 each have only one.
    EXPECT_EQ(Status(start, shared), Complete);
    EXPECT_EQ(Status(start, far), Invalid);
    Get<NavMeshSurface>("Far").SetEnabled(true);
    Get<NavMeshSurface>("Near").SetEnabled(false);
    EXPECT_EQ(Status(shared, far), Complete);
    EXPECT_EQ(Status(start, far), Invalid);
}

TEST_F(NavigationMesh, WarnsOfALinkThatLeadsNowhere) {
    Load("[{NavMeshSurface: {}, BoxCollider: {size: [4, 1, 4]}}, {name: Stray, NavMeshLink: {endPoint: [0, 0, 9]}}]");
    // The warning is expected only once a frame has run after the load.
    Step();
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Stray has an end off the mesh")));
}

}  // namespace

TEST_F(NavigationMesh, ASurfaceOrObstacleThatWouldCoverTooMuchIsAContentError) {
    // Quay reaches 5000000 m out from its middle. Lot is 30 * 100 = 3000 m wide, and 13924 is 118
    // by 118 tiles. The obstacle of 2000 m takes 80 by 80.
    const std::pair<const char*, const char*> faults[] = {
        {"- NavMeshSurface: {}\n  children: [{name: Quay, at: [0, 0, 96], BoxCollider: {size: [1e7, 5, 1e7]}}]",
         "Faulty.yaml:1: NavMeshSurface: would bake Object/Quay, which reaches farther than 100000 m"},
        {"- NavMeshSurface: {}\n  children: [{name: Lot, scale: 100, BoxCollider: {size: [30, 0.05, 30]}}]",
         "Faulty.yaml:1: NavMeshSurface: would bake Object/Lot, which covers 13924 tiles"},
        {"- {NavMeshObstacle: {size: [2000, 1, 2000]}}", "Faulty.yaml:1: NavMeshObstacle.size: covers 6400 tiles"},
    };
    for (const auto& [yaml, message] : faults) {
        WriteContent("Scenes/Faulty.yaml", yaml);
        // The same file is written anew for each fault, so the engine starts over before it is
        // read again.
        Relaunch();
        EXPECT_THAT([] { ContentSurvey{}.Visit("Scenes/Faulty"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}
