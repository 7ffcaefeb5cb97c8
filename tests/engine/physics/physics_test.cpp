/*
 * Casts and overlap checks are run against colliders whose surfaces can be worked out by hand. The
 * first test compares point, normal and distance for each kind of shape, also when scaled, turned
 * or mirrored. The second is about which colliders are met at all, by layer, trigger and state,
 * and it moves and switches them between queries without playing a frame, so answers have to
 * follow the scene at once.
 */
#include "engine/physics/physics.h"

#include "support/stage.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Queries = Stage;

const Vector3 Down{0, -1, 0};

TEST_F(Queries, CastsFindTheExactPointAndNormalOfEveryShape) {
    Load(R"(
- {name: Floor, at: [0, -0.1, 600], BoxCollider: {size: [400, 0.2, 400]}}
- {name: Scaled, at: [0, 0, 0], scale: [4, 2, 4], BoxCollider: {center: [0, 0.5, 0]}}
- {name: Turned, at: [10, 0, 0], turn: [0, 0, 45], BoxCollider: {size: 2}}
- {name: Ball, at: [20, 0, 0], SphereCollider: {radius: 1}}
- {name: Log, at: [30, 0, 0], turn: [90, 0, 0], CapsuleCollider: {radius: 0.5, height: 4}}
- {name: Ramp, at: [40, 0, 0], MeshCollider: {shape: Wedge, size: 2}}
- {name: Mirrored, at: [50, 0, 0], scale: [1, 1, -1], MeshCollider: {shape: Wedge, size: 2}}
)");
    // The sine and cosine of 45 degrees, which the turned box and the wedges need.
    const float h = std::sqrt(0.5f);
    const struct {
        const char* name;
        Vector3 from;
        float radius;
        Vector3 point, normal;
    } cases[] = {
        {"Floor", {123.4, 0.41, 777.7}, 0.39f, {123.4, 0, 777.7}, Math::Up},
        {"Scaled", {1, 5, 1}, 0, {1, 2, 1}, Math::Up},
        {"Scaled", {2.3, 5, 0}, 0.5f, {2, 2, 0}, {0.6, 0.8, 0}},
        {"Turned", {10 + h, 5, 0}, 0, {10 + h, h, 0}, {h, h, 0}},
        {"Ball", {20.6, 5, 0}, 0, {20.6, 0.8, 0}, {0.6, 0.8, 0}},
        {"Log", {30, 5, 1.4}, 0.2f, {30, 0.5, 1.4}, Math::Up},
        {"Ramp", {40, 5, 0.5}, 0, {40, 0.5, 0.5}, {0, h, -h}},
        {"Mirrored", {50, 5, 0.5}, 0, {50, -0.5, 0.5}, {0, h, h}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction is three long on purpose, as the distance must still come out in metres.
        const auto hit = Physics::SphereCast(c.from, c.radius, Down * 3.0f, 10);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->Object().Name(), c.name);
        EXPECT_THAT(hit->point, IsNear(c.point, 1e-3));
        EXPECT_THAT(hit->normal, IsNear(c.normal, 1e-3));
        // The distance is how far the sphere's centre travels. For the edge case that is 5 - 2 -
        // 0.8 * 0.5 = 2.6.
        EXPECT_NEAR(hit->distance, c.from.y - c.point.y - c.normal.y * c.radius, 1e-3);
        EXPECT_FALSE(Physics::SphereCast(c.from, c.radius, Down, hit->distance - 0.005f));
    }
}

TEST_F(Queries, MeetOnlyWhatTheyAskForWhereItIsNow) {
    // The ray starts inside Start, which must not be reported. Ahead of it are Zone at 2, Wall at
    // 4 and Crate at 6.
    Load(R"(
- {name: Start, BoxCollider: {}}
- {name: Zone, at: [0, 0, 2], BoxCollider: {isTrigger: true}}
- {name: Wall, at: [0, 0, 4], layer: Wall, BoxCollider: {}}
- {name: Cart, children: [{name: Crate, at: [0, 0, 6], BoxCollider: {}}]}
)");
    // Gives the name of the nearest collider hit, or an empty one if there is none.
    const auto first = [](LayerMask layers, TriggerInteraction triggers) {
        const auto hit = Physics::Raycast({}, Math::Forward, INFINITY, layers, triggers);
        return hit ? hit->collider->Object().Name() : "";
    };
    EXPECT_EQ(first(LayerMask::All(), TriggerInteraction::Collide), "Zone");
    EXPECT_EQ(first(LayerMask::All(), TriggerInteraction::Ignore), "Wall");
    EXPECT_EQ(first({Layer::Default}, TriggerInteraction::Ignore), "Crate");
    // A direction of no length hits nothing.
    EXPECT_FALSE(Physics::Raycast({}, {}, 10));

    // Moves only the parent, which brings Crate from z = 6 to z = 1, in front of Zone.
    Find("Cart").SetPosition({0, 0, -5});
    EXPECT_EQ(first(LayerMask::All(), TriggerInteraction::Collide), "Crate");
    // The capsule reaches from z = 0.8 to 3.6, just past Wall's face at 3.5 and clear of Start,
    // which ends at 0.5. The answer is in the order of the scene, not by distance, or Crate would
    // come first.
    EXPECT_THAT(Physics::OverlapCapsule({0, 0, 1}, {0, 0, 3.4}, 0.2f),
                ElementsAre(&Get<Collider>("Zone"), &Get<Collider>("Wall"), &Get<Collider>("Crate")));
    // The sphere is 0.2 from Wall's edge on both x and y, so 0.28 away, more than its radius. A
    // check of bounding boxes alone would report it.
    EXPECT_THAT(Physics::OverlapSphere({0.7, 0.7, 4}, 0.25f), IsEmpty());

    // Crate goes through its inactive parent and Zone through its own switch, which leaves Wall as
    // the nearest.
    Find("Cart").SetActive(false);
    Get<Collider>("Zone").SetEnabled(false);
    EXPECT_EQ(first(LayerMask::All(), TriggerInteraction::Collide), "Wall");
}

}  // namespace
