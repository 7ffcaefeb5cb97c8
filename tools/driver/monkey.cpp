/*
 * Plays at random to see whether the player ever ends up unable to walk. Play runs DoSomething in
 * stretches and after each asks CanWalkAgain, logging the state when the answer is no. The actions
 * queue input or change the game directly, and Spend steps the simulation so that they take
 * effect. Fingers and routes may carry over from one action to the next.
 */
#include "driver/monkey.h"

#include "data/data_manager.h"
#include "data/records/chapter_data.h"
#include "driver/simulation.h"
#include "driver/state.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "player/player.h"
#include "sdk/embedded_adverts.h"
#include "world/flow/gameplay_manager.h"

namespace {

constexpr double CheckInterval = 30;
constexpr double LongestRecovery = 60;

Player_VKT& ThePlayer() { return GameplayManager_VKT::Ins()->GetPlayer(); }

}  // namespace

// The frame count goes into the seed, so monkeys started at different frames of one run do not
// repeat the same draws.
Monkey::Monkey(Simulation& simulation) : game(simulation), random(simulation.options.seed + Time::FrameCount()) {}

Value Monkey::Play(double seconds) {
    game.tour.RegainControl();
    game.tour.Forget();
    int stuck = 0;
    for (const double end = Time::Real() + seconds; Time::Real() < end;) {
        // The last stretch is cut at the end: 70 seconds give stretches of about 30, 30 and at
        // most 10, less whatever the checks between them use up.
        for (const double check = std::min(Time::Real() + CheckInterval, end); Time::Real() < check;) DoSomething();
        if (CanWalkAgain()) continue;
        ++stuck;
        Log::Warning("The player is stuck: {}", DescribeState(game).ToJson());
    }
    return Value::OfMap({{"stuck", Value::OfNumber(stuck)}, {"errors", Value::OfNumber(Log::ErrorCount())}});
}

void Monkey::DoSomething() {
    static constexpr std::pair<int, void (Monkey::*)()> Chances[] = {
        {30, &Monkey::DoubleTap}, {22, &Monkey::Wander},       {18, &Monkey::FollowRoute}, {12, &Monkey::Swipe},
        {6, &Monkey::ChangeRoom}, {5, &Monkey::ChangeAdverts}, {4, &Monkey::Blink},        {3, &Monkey::Hurt},
    };
    // The percentages must add up to 100. A draw of 60 becomes 30 after DoubleTap, 8 after Wander
    // and -10 after FollowRoute, which is the one that runs.
    int draw = random.Range(0, 100);
    for (const auto& [percent, act] : Chances) {
        draw -= percent;
        if (draw >= 0) continue;
        (this->*act)();
        break;
    }
    Spend(random.Range(0.0f, 0.3f));
}

void Monkey::Spend(float seconds, const Callback& eachFrame) {
    // The callback runs before the step, so that the step can take in its touches. Even 0 seconds
    // take one step, because the end itself is included.
    for (const double end = Time::Real() + seconds; Time::Real() <= end; game.Step()) Invoke(eachFrame);
}

Vector2 Monkey::AnyPoint() {
    const float x = random.Value();
    return Screen::Size() * Vector2{x, random.Value()};
}

void Monkey::Swipe() {
    const int finger = random.Range(0, 3);
    Input::QueueTouch({TouchEvent::Kind::Down, finger, AnyPoint()});
    Spend(random.Range(0.0f, 0.3f), [&] { Input::QueueTouch({TouchEvent::Kind::Move, finger, AnyPoint()}); });
    // Now and then a finger stays down through whatever comes next.
    if (random.Value() < 0.8f) Input::QueueTouch({TouchEvent::Kind::Up, finger, AnyPoint()});
}

void Monkey::DoubleTap() {
    // The random point keeps the list from being empty, so the draw below has a choice even with
    // no control on screen.
    std::vector<Vector2> targets{AnyPoint()};
    for (const Control* control : Scene::FindAll<Control>()) {
        const Vector2 middle = control->Object().Get<RectTransform>()->ScreenRect().Center();
        const Graphic* hit = Pointers::Raycast(middle);
        // A control whose middle is covered by something else is left out.
        if (hit && hit->Object().IsUnder(control->Object())) targets.push_back(middle);
    }
    for (int tap = 0; tap < 2; ++tap) {
        // The second tap is usually on the same button, and sometimes on its neighbour.
        if (tap == 0 || random.Value() < 0.3f)
            std::swap(targets.front(), targets[random.Range(0, std::ssize(targets))]);
        Thumbs::Tap(targets.front());
        if (random.Value() < 0.8f) Spend(random.Range(0.0f, 0.12f));
    }
}

void Monkey::Wander() {
    const Vector3 direction = Math::Euler(0, random.Range(0.0f, 360.0f), 0) * Math::Forward;
    Spend(random.Range(0.1f, 1.5f), [&] {
        thumbs.Steer(direction);
        // A chance equal to the frame's length makes about one jump a second at any frame rate: 50
        // frames of 0.02 add up to 1.
        if (random.Value() < Time::RealDelta()) Thumbs::TapHud("JumpButton");
    });
    thumbs.Lift();
}

void Monkey::FollowRoute() {
    AutopilotRoute* route = Autopilot::RouteOf(game.whereabouts.Room());
    // A route still under way is taken up where it was left, even after other actions; a new room,
    // a finished route or a dead player means starting from the first step.
    if (autopilot.Route() != route || autopilot.IsAtEnd() || !ThePlayer().IsAlive()) autopilot.Follow(route);
    Spend(random.Range(1.0f, 14.0f), [this] { autopilot.Act(); });
    autopilot.LetGo();
}

void Monkey::Hurt() { ThePlayer().TakeDamage(random.Value() < 0.5f, "monkey", false); }

void Monkey::ChangeRoom() {
    const std::vector<Ref<RoomData_VKT>> rooms = DataManagerC_VKT::Ins()->Worlds->AllRooms();
    GameplayManager_VKT::Ins()->Go(*rooms[random.Range(0, std::ssize(rooms))]);
    // Dropping the route makes FollowRoute start at the first step even if the draw gave the same
    // room.
    autopilot.Follow(nullptr);
}

void Monkey::Blink() {
    Engine::Current().SetWindowFocus(false);
    Spend(random.Range(0.0f, 2.0f));
    Engine::Current().SetWindowFocus(true);
}

void Monkey::ChangeAdverts() {
    using enum Sdk::AdFormat;
    const Sdk::AdFormat format = std::array{Interstitial, Rewarded, AppOpen}[random.Range(0, 3)];
    const auto outcome = static_cast<Sdk::AdOutcome>(random.Range(0, 4));
    // That one is rightly logged as an error, which would hide those that the monkey is looking for.
    if (format == Interstitial && outcome == Sdk::AdOutcome::Fail) return;
    Subsystem<Sdk::EmbeddedAdverts>().SetOutcome(format, outcome);
}

bool Monkey::CanWalkAgain() {
    // Swipe may have left fingers down, which could disturb the walk; the step after this lets the
    // game take in their release.
    for (const Touch& touch : Input::Touches())
        Input::QueueTouch({TouchEvent::Kind::Up, touch.fingerId, touch.position});
    game.Step();

    float walked = 0;
    for (const double start = Time::Real(); walked < 0.5f && Time::Real() < start + LongestRecovery;) {
        const bool inControl = !Autopilot::RefuseOffers() && Autopilot::PlayerHasControl();
        // The heading turns by 100 degrees each second, so a wall in one direction does not count
        // as being stuck.
        inControl ? thumbs.Steer(Math::Euler(0, std::floor(Time::Real() - start) * 100, 0) * Math::Forward)
                  : thumbs.Lift();
        const Vector3 before = ThePlayer().Object().Position();
        game.Step();
        // A jump in position is a placement, and a fall is no walk.
        const float stride = glm::length(Math::Flat(ThePlayer().Object().Position() - before));
        if (inControl && ThePlayer().IsGrounded() && stride < 1) walked += stride;
    }
    thumbs.Lift();
    return walked >= 0.5f;
}
