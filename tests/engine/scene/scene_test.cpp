/*
 * Checks the order in which the engine calls components, and what becomes of handles, clocks,
 * poses, routines and listeners as scenes change. A Witness notes its steps in one shared list,
 * which Calls() empties as it returns it, so an expectation covers just the steps since the last
 * such call. Count does the same for waits, by turning each one that ends into a number. A step is
 * a sixtieth of a second, from which the expected times and counts follow.
 */
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "support/stage.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

/// Notes every step that the engine calls.
class Witness : public Component {
public:
    static void Describe(Fields<Witness>& fields) {
        fields.Add("order", &Witness::order);
        fields.Add("other", &Witness::other);
    }

    // The notes of creation and destruction tell whether this was set, which shows that references
    // are filled before OnCreate and still readable in OnDestroy.
    Ref<Witness> other;
    int fixedSteps = 0;

private:
    void Note(const char* step) { calls.push_back(Object().Name() + "." + step); }
    void OnCreate() override { Note(other ? "create+other" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    // Counted rather than noted, since the number of fixed steps in a frame follows game time and
    // would upset the exact lists.
    void OnFixedUpdate() override { ++fixedSteps; }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note(other ? "destroy+other" : "destroy"); }
    int StepOrder() const override { return order; }

    // The lower value updates first: -1 puts B ahead of A, while creation and start keep to the
    // order of the file.
    int order = 0;
};

class Scenes : public Stage {
protected:
    Scenes() {
        classes.Add<Witness>();
        calls.clear();
    }
    static std::vector<std::string> Calls() { return std::exchange(calls, {}); }
};

// Never finishes by itself, so the counter must outlive the routine. The count rises only after a
// wait has ended.
Routine Count(Wait wait, int* counter) {
    while (true) {
        co_await wait;
        ++*counter;
    }
}

}  // namespace

TEST_F(Scenes, StepsRunInFileOrderWithReferencesFilledAndFrameStepsInDeclaredOrder) {
    Load("[{name: A, Witness: {other: B}}, {name: B, Witness: {order: -1}}, {name: C, active: false, Witness: {}}]");
    EXPECT_THAT(Calls(), ElementsAre("A.create+other", "B.create", "A.enable", "B.enable"));
    Step();
    EXPECT_THAT(Calls(), ElementsAre("A.start", "B.start", "B.update", "A.update"));

    Find("C").SetActive(true);
    Find("A").SetActive(false);
    Find("A").SetActive(true);
    Find("B").SetActive(false);
    Step();
    EXPECT_THAT(Calls(), ElementsAre("C.create", "C.enable", "A.disable", "A.enable", "B.disable", "C.start",
                                     "A.update", "C.update"));
}

TEST_F(Scenes, ADestroyedObjectLastsToTheEndOfTheFrameAndThenReadsAsNone) {
    Load("[{name: A, Witness: {other: B}, children: [{name: B, Witness: {other: A}}]}]");
    const Ref<Witness> child = &Get<Witness>("B");
    Find("B").Destroy();
    Find("A").Destroy();
    Find("A").Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_FALSE(child);
    EXPECT_THAT(Calls(), testing::IsSupersetOf({"A.destroy+other", "B.destroy+other"}));
    EXPECT_EQ(Scene::ObjectCount(), 0);

    Load("[{name: New, Witness: {}}]");
    EXPECT_FALSE(child) << "a reused slot must not revive an old handle";
}

TEST_F(Scenes, ALongFrameIsCappedInGameTimeOnlyAndPhysicsStepsFollowGameTime) {
    Load("[{name: A, Witness: {}}]");
    Step();
    const int before = Get<Witness>("A").fixedSteps;
    Time::SetScale(2);
    engine->Frame(5);
    EXPECT_NEAR(Time::Now(), 1.0 / 60 + 0.2, 1e-6);
    EXPECT_NEAR(Time::Real(), 1.0 / 60 + 5, 1e-6);
    // Ten steps in 0.2 seconds make 0.02 each. With the first frame's 1/60 the total is 0.217,
    // still too little for an eleventh.
    EXPECT_EQ(Get<Witness>("A").fixedSteps - before, 10);
}

TEST_F(Scenes, ReparentingKeepsTheWorldPose) {
    Load("[{name: P, at: [1, 2, 3], turn: [0, 90, 0], scale: 2}, {name: C, at: [5, 2, 3], turn: [30, 200, 10]}]");
    SceneObject& child = Find("C");
    child.SetParent(&Find("P"));
    // The world offset (4, 0, 0) lies along P's forward axis, since a yaw of 90 turns +Z to +X,
    // and P's scale of 2 halves it to 2.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vector3(0, 0, 2), 1e-4f));
    EXPECT_THAT(child.EulerAngles(), IsNear(Vector3(30, 200, 10), 1e-2f));
    EXPECT_THAT(child.WorldScale(), IsNear(Vector3(1), 1e-5f));
    EXPECT_LT(child.Forward().y, 0) << "positive pitch looks down";

    Find("P").SetPosition({});
    EXPECT_THAT(child.Position(), IsNear(Vector3(4, 0, 0), 1e-4f));
}

TEST_F(Scenes, LookRotationsAreNeverNan) {
    EXPECT_EQ(Math::LookRotation({}), Quaternion{});
    // Up and down are the hard cases, being parallel to the up axis that a look rotation is
    // usually built from.
    for (const Vector3& direction : {Math::Up, -Math::Up, -Math::Forward, Math::Normalized(Vector3{1, 2, -3})}) {
        const Quaternion look = Math::LookRotation(direction);
        EXPECT_THAT(Math::Euler(Math::EulerAngles(look)) * Math::Forward, IsNear(direction, 1e-4f));
    }
}

TEST_F(Scenes, EachKindOfWaitFollowsItsOwnClock) {
    Component& host = Scene::Create("Host").Add<Witness>();
    int frames = 0, ends = 0, game = 0, real = 0;
    host.StartRoutine(Count(Wait::NextFrame(), &frames));
    host.StartRoutine(Count(Wait::EndOfFrame(), &ends));
    host.StartRoutine(Count(Wait::Seconds(0.5f), &game));
    host.StartRoutine(Count(Wait::RealSeconds(0.5f), &real));
    Play(1);
    Time::SetScale(0);
    Play(1);
    // Two seconds of 60 frames each. Scale 0 stops only the game clock, so its half seconds pass
    // in the first second alone: 2 against 4 in real time.
    EXPECT_THAT((std::vector{frames, ends, game, real}), ElementsAre(120, 120, 2, 4));
}

TEST_F(Scenes, ARoutineAwaitsOthersAndFinishesItsStepWhenItDeactivatesItself) {
    struct Script {
        // A coroutine's parameters are copied into its frame, whereas a lambda's captures stay in
        // the closure, which may be gone when the body resumes.
        static Routine Inner(Ref<SceneObject> object) {
            co_await Tweens::Move(object, *object, {1, 0, 0}, 0.2f);
            calls.push_back("moved");
        }
        static Routine Outer(Ref<SceneObject> object) {
            calls.push_back("begun");
            co_await Inner(object);
            co_await Wait::Until([] { return Time::Now() > 1; });
            object->SetActive(false);
            calls.push_back("finished the step");
            co_await Wait::NextFrame();
            calls.push_back("went on");
        }
    };
    SceneObject& object = Scene::Create("Host");
    const RoutineHandle routine = object.Add<Component>().StartRoutine(Script::Outer(&object));
    EXPECT_THAT(Calls(), ElementsAre("begun"));
    Play(0.5f);
    EXPECT_THAT(Calls(), ElementsAre("moved"));
    Play(1);
    object.SetActive(true);
    // Activating the host again does not bring the routine back: it ended at its first wait after
    // the deactivation, so the last note is never made.
    Step(2);
    EXPECT_THAT(Calls(), ElementsAre("finished the step"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Scenes, NothingCallsIntoAnUnloadedScene) {
    WriteContent("Scenes/Next.yaml", "[{name: Arrival}]");
    // The tag sits on a child, yet it carries the whole of Kept through the load.
    Load("[{name: Kept, Witness: {}, children: [{DontDestroyTag: {}}]}, {name: Gone, Witness: {}}]");
    Witness& gone = Get<Witness>("Gone");
    Event<> event;
    int heard = 0;
    // From here on five callbacks hang on Gone, as owner or as target. The sequence moves Kept,
    // which survives, but must still end with its owner.
    event.Subscribe(&gone, [&] { ++heard; });
    gone.StartRoutine(Count(Wait::Seconds(0.5f), &heard));
    Tweens::DelayedCall(&gone, 0.5f, [&] { ++heard; });
    Tweens::Move(this, gone.Object(), {1, 1, 1}, 0.5f).OnComplete([&] { ++heard; });
    Tweens::NewSequence(&gone).Append(Tweens::Move(this, Find("Kept"), {1, 1, 1}, 0.5f)).AppendCallback([&] {
        ++heard;
    });

    // Three frames are 0.05 seconds, so none of the half-second waits is due before the scene
    // goes.
    Step(3);
    Scene::Load("Next");
    Play(1);
    event.Raise();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Tweens::Count() + Routines::Count(), 0);
    EXPECT_TRUE(Scene::Find("Kept") && Scene::Find("Arrival") && !Scene::Find("Gone"));
}

TEST_F(Scenes, AnEventMayGainAndLoseListenersWhileItIsRaised) {
    Event<int> event;
    Subscription second{};
    event.Subscribe(this, [&](int round) {
        calls.push_back("first");
        // In round 1 this removes a listener that the raise has yet to reach, and in round 2 one
        // that is already gone. A listener added in round 1 first hears round 2.
        event.Unsubscribe(second);
        if (round == 1) event.Subscribe(this, [](int) { calls.push_back("late"); });
    });
    second = event.Subscribe(this, [](int) { calls.push_back("second"); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(Calls(), ElementsAre("first", "first", "late"));
}

TEST_F(Scenes, ASuspendedGameGetsNoFramesAndItsClockRests) {
    Load("[{name: A, Witness: {}}]");
    Step();
    Calls();
    engine->SetSuspended(true);
    Play(1);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_NEAR(Time::Now(), 1.0 / 60, 1e-6);
    EXPECT_FALSE(engine->HasFocus());
}
