/*
 * Checks the lifetime rules of singletons, the self-made pool service and the objects it hands
 * out. The fixture registers the extra class and writes an empty scene and a Spark template that
 * recycles itself after 2 seconds of game time. Tests then spawn, recycle, destroy or load scenes,
 * and use Ref values to see whether an object still exists.
 */
#include "framework/core/pool.h"

#include "engine/core/time.h"
#include "support/stage.h"

using namespace LumoExtension;

namespace {

class Manager : public Singleton<Manager> {};

class Ember : public RecyclableObject {};

class Pooling : public Stage {
protected:
    Pooling() {
        // Ember has to be registered before any content that names it is loaded.
        classes.Add<Ember>();
        WriteContent("Scenes/Empty.yaml", "[]");
        WriteContent("Spark.yaml", "RecyclableObject: {isAutoRecycle: true, timeAutoRecycle: 2}");
        spark = Resources::LoadTemplate<RecyclableObject>("Spark");
    }

    Template<RecyclableObject> spark;
};

}  // namespace

TEST_F(Pooling, TheLatestSceneSingletonIsRegisteredUntilItIsDestroyed) {
    EXPECT_FALSE(Manager::Ins());
    Scene::Create("First").Add<Manager>();
    Scene::Create("Second").Add<Manager>();
    const Manager& third = Scene::Create("Third").Add<Manager>();
    // First lost its registration to the later ones, so destroying it changes nothing. Destroying
    // Third leaves no instance at all: Second still exists but is not put back.
    Find("First").Destroy();
    Step();
    EXPECT_EQ(Manager::Ins(), &third);
    Find("Third").Destroy();
    Step();
    EXPECT_FALSE(Manager::Ins());
}

TEST_F(Pooling, AServiceMakesItselfOnceSurvivesLoadsAndComesBackWhenDestroyed) {
    const Ref<PoolObjects> pool = PoolObjects::Ins();
    Scene::LoadNow("Empty");
    EXPECT_EQ(PoolObjects::Ins(), pool);
    Find("[Lumo Extension] PoolObjects").Destroy();
    Step();
    // The old reference is tested before Ins() is called, since that call makes the replacement.
    // The count of 1 afterwards is that new service alone.
    EXPECT_TRUE(!pool && PoolObjects::Ins());
    EXPECT_EQ(Scene::ObjectCount(), 1);
}

TEST_F(Pooling, AnObjectReturnedTwiceIsHandedOutOnceAndOnlyAReusedOneSurvivesALoad) {
    const Ref<RecyclableObject> first = &PoolObjects::Ins()->Spawn(spark);
    EXPECT_EQ(first->PoolName(), "Spark");
    first->Recycle();
    // Were the object put in the pool twice, the next two spawns would both return it; second
    // shows that they do not.
    first->Recycle();
    EXPECT_EQ(&PoolObjects::Ins()->Spawn(spark, Vector3{1, 2, 3}), first);
    const Ref<RecyclableObject> second = &PoolObjects::Ins()->Spawn(spark);
    EXPECT_NE(second, first);

    Scene::LoadNow("Empty");
    EXPECT_FALSE(second);
    std::vector list{first, second};
    // The list holds one live reference and one that the scene load emptied. Recyle copes with
    // both and clears the list.
    PoolExtension::Recyle(list);
    EXPECT_TRUE(first->IsInPool() && list.empty());
}

TEST_F(Pooling, AnObjectReturnsByItselfAfterAFreshWaitOfGameTime) {
    RecyclableObject& object = PoolObjects::Ins()->Spawn(spark);
    Play(1.5f);
    object.Recycle();
    // The pool hands out the same object again, so the reference stays valid. Its wait starts
    // afresh: 1.5 s before the recycling do not count, 1.5 s after it do, the 3 s at scale 0 do
    // not, and the last 0.6 s pass the 2 s mark.
    PoolObjects::Ins()->Spawn(spark);
    Play(1.5f);
    Time::SetScale(0);
    Play(3);
    EXPECT_FALSE(object.IsInPool());
    Time::SetScale(1);
    Play(0.6f);
    EXPECT_TRUE(object.IsInPool());
}

TEST_F(Pooling, ObjectsOfOnePoolNameAreOfOneClass) {
    WriteContent("Other/Spark.yaml", "RecyclableObject: {}");
    EXPECT_TRUE(Resources::LoadTemplate<RecyclableObject>("Other/Spark"));
    // The pool name comes from the file name unless poolName is given, so both files claim Spark
    // for an Ember. Other/Spark above is accepted because its class is the same.
    const std::pair<const char*, const char*> faults[] = {
        {"Ember/Spark.yaml", "Ember: {}"},
        {"Ember/Renamed.yaml", "Ember: {poolName: Spark}"},
    };
    for (const auto& [file, yaml] : faults) {
        WriteContent(file, yaml);
        const std::string path = std::string{file}.substr(0, std::string_view{file}.find('.'));
        EXPECT_THAT([&] { Resources::LoadTemplate<RecyclableObject>(path); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(
                        std::string{file} + ":1: Ember.poolName: is the pool name of an object of another class")));
    }
}
