#include "engine/physics/colliders.h"
#include "framework/core/cast_extension.h"
#include "framework/core/navmesh_extension.h"
#include "framework/core/transform_extension.h"
#include "framework/core/vector_extension.h"
#include "support/stage.h"

using namespace LumoExtension;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using GeometryExtensions = Stage;

auto At(float x, float y, float z, float tolerance = 1e-3f) { return IsNear(Vector3{x, y, z}, tolerance); }

TEST_F(GeometryExtensions, ListSearchesGoDeepAndSingleOnesFindTheTopmost) {
    using namespace TransformExtension;
    Load(R"(
- name: Lamp row
  children:
    - {name: Lamp post, active: false, children: [{name: Lamp, tag: Lit}, {name: Lamp broken}]}
    - {name: Lamp, tag: Lit}
)");
    SceneObject& row = Find("Lamp row");
    SceneObject *post = row.Children()[0], *deep = post->Children()[0], *top = row.Children()[1];
    EXPECT_THAT(FindObjectsByName(row, "Lamp"), ElementsAre(deep, top));
    EXPECT_THAT(FindObjectsByNameContain(row, Names{"Lamp", "post"}, Names{"broken"}), ElementsAre(post, deep, top));
    EXPECT_EQ(FindObjectByName(row, "Lamp"), top);
    EXPECT_EQ(FindObjectWithTag(row, "Lit"), top);
    EXPECT_EQ(FindObjectByNameContain(row, "row"), nullptr);
    EXPECT_THAT(ActiveChilds(row), ElementsAre(top));
}

TEST_F(GeometryExtensions, RangesAndPicksSettleBordersAndTies) {
    using namespace TransformExtension;
    using namespace ComponentExtension;
    Load(
        "[{name: A, BoxCollider: {}}, {name: B, at: [2, 0, 0], BoxCollider: {}}, {name: C, at: [-2, 0, 0], "
        "BoxCollider: {}}]");
    const Ref<Collider> a = &Get<Collider>("A"), b = &Get<Collider>("B"), c = &Get<Collider>("C");
    std::vector<Ref<Collider>> list{a, b, c};
    const Objects objects = ComponentExtension::ToTransforms(list);
    EXPECT_TRUE(IsInRange(Find("B"), {}, 2));
    EXPECT_THAT(OutRange(objects, {}, 2), IsEmpty());
    EXPECT_THAT(InRange(objects, {}, 0, 3), ElementsAre(&Find("B"), &Find("C")));
    EXPECT_EQ(Furthest(list, {}), b);
    EXPECT_EQ(Nearest(list, {-1, 0, 0}), a);
    EXPECT_EQ(*TransformExtension::ToTransforms(list).begin(), &Find("A"));

    AddUniqueComponent(list, b);
    EXPECT_EQ(PopComponent(list, b), b);
    EXPECT_FALSE(PopComponent(list, b));
    RemoveComponent(list, a);
    RemoveComponent(list, c->InstanceId());
    EXPECT_FALSE(Nearest(list, {}));

    SetPositionY(Find("B"), 5);
    CharacterLook(Find("A"), Find("B"));
    EXPECT_THAT(Find("B").Position(), At(2, 5, 0));
    EXPECT_THAT(Find("A").Forward(), At(1, 0, 0));
}

TEST_F(GeometryExtensions, ActivateObjectsOneByOne) {
    Load("[{name: Host, BoxCollider: {}}, {name: A, BoxCollider: {}}, {name: B, BoxCollider: {}}]");
    const std::vector<Ref<Collider>> list{&Get<Collider>("A"), &Get<Collider>("B")};
    SceneObjectExtension::SetActive(list, false);
    Get<Collider>("Host").StartRoutine(SceneObjectExtension::IEActive(list, 1));
    Play(0.9f);
    EXPECT_TRUE(Find("A").ActiveSelf());
    EXPECT_FALSE(Find("B").ActiveSelf());
    Play(0.2f);
    EXPECT_TRUE(Find("B").ActiveSelf());
}

TEST(VectorExtensions, ResampleRoundAndProject) {
    using namespace Vector3Extension;
    EXPECT_THAT(Split(Points{{0, 0, 0}, {1, 0, 0}}, 5),
                ElementsAre(At(0, 0, 0), At(0.25, 0, 0), At(0.5, 0, 0), At(0.75, 0, 0), At(1, 0, 0), At(1, 0, 0)));
    EXPECT_THAT(Split(Points{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, 1.5f),
                ElementsAre(At(0, 0, 0), At(2, 0, 0), At(3, 1, 0), At(3, 3, 0), At(3, 3, 0)));
    EXPECT_THAT(Split(Points{}, 3), IsEmpty());
    EXPECT_THAT(GetConeDirections(Math::Forward, 90, 2),
                ElementsAre(At(-1, 0, 0), At(1, 0, 0), At(0, 0, 1), At(1, 0, 0)));
    EXPECT_THAT(Round({0.125, 0.375, -1.006}, 2), At(0.12, 0.38, -1.01));
    EXPECT_THAT(ClosestPointOnLineSegment({5, 1, 0}, {}, {2, 0, 0}), At(2, 0, 0));
    EXPECT_THAT(ClosestPointOnLineSegment({5, 1, 0}, {1, 1, 1}, {1, 1, 1}), At(1, 1, 1));
    EXPECT_THAT(GetProjectionPoint({5, 1, 0}, {2, 0, 0}, {}), At(5, 0, 0));
}

TEST_F(GeometryExtensions, CastsGoAlongTheTargetsAxesAndShareOneResult) {
    Load(R"(
- {name: Probe, turn: [0, 0, 90], scale: 3}
- {name: Zone, at: [-3, 0, 0], BoxCollider: {isTrigger: true}}
- {name: Wall, at: [-6, 0, 0], BoxCollider: {}}
)");
    const SceneObject& probe = Find("Probe");
    const CastResultData& result = CastExtension::RayCast(probe, Math::Up, Math::Up, 9, LayerMask::All());
    EXPECT_NEAR(result.Hit.distance, 4.5, 1e-3);
    CastExtension::SphereCast(probe, Math::Up, Math::Up, 0.2f, 9, LayerMask::All(), TriggerInteraction::Collide);
    EXPECT_EQ(result.Hit.collider, &Get<Collider>("Zone"));
    CastExtension::RayCast(probe, Math::Forward, {}, 9, LayerMask::All());
    EXPECT_FALSE(result.IsHit || result.Hit.collider);
}

TEST_F(GeometryExtensions, NavigationQueriesTellIslandsAndMissesApart) {
    using namespace NavmeshExtension;
    Load(R"(
- NavMeshSurface: {}
  at: [0, -0.5, 0]
  children: [{BoxCollider: {size: [5, 1, 20]}}, {at: [12, 0, 0], BoxCollider: {size: [5, 1, 5]}}]
)");
    EXPECT_TRUE(HasPath({}, {0, 0, 8}));
    EXPECT_FALSE(HasPath({}, {12, 0, 0}));
    EXPECT_EQ(SamplePosition({0, 9, 0}, 2), NoHit);
    EXPECT_THAT(GetPath({0, 9, 0}, {}, 2), IsEmpty());
    EXPECT_NEAR(TotalNavmeshPathMagnitude({0, 5, 0}, {0, 5, 8}, 6), 8, 0.01);
    EXPECT_THAT(GetFurthestInNav({{0, 0, 3}, {0, 0, -7}, {0, 50, 0}}, {}, 1), At(0, 0, -7));
    EXPECT_THAT(GetMovablePoints({}, 0, 2, 8),
                ElementsAre(At(0, 0, 8), At(-2.1, 0, 0, 0.25), At(2.1, 0, 0, 0.25), At(0, 0, -8), At(0, 0, -8)));
    EXPECT_EQ(GetMovablePoint({}, Math::Forward, 100), NoHit);
}

}  // namespace
