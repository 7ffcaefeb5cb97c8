/*
 * Boots the whole game into small worlds written as scene files, and gives tests the means to
 * move, tap and sit through adverts. Boot writes the scenes and Reboot keeps what was saved; both
 * then go through Launch, which returns once the player has control. Most helpers work by playing
 * frames until a condition holds or the time runs out.
 */
#include "support/playground.h"

#include "app/game.h"
#include "driver/tap.h"
#include "engine/core/time.h"
#include "world/flow/gameplay_manager.h"

void Playground::WriteWorld(const std::string& scene, const std::string& objects) {
    std::string records = scene;
    // Room records have no spaces in their names: "Cloud Garden" leads to Datas/Rooms/CloudGarden1
    // and so on.
    std::erase(records, ' ');
    // Doubled braces come out as single ones; {0} is the record name and {1} the test's objects.
    // The repeat makes rooms 2 to 8, at z = 0 to 24 in steps of 4.
    WriteContent("Scenes/" + scene + ".yaml", fmt::format(R"(
- {{use: Kit/Course/Block, name: Floor, at: [0, 0, 10], size: [40, 1, 40], pattern: Tiles}}
- name: Rooms
  CheckPointManagerC_VKT: {{rooms: [Room 1, Room 2, Room 3, Room 4, Room 5, Room 6, Room 7, Room 8]}}
  children:
    - {{use: Kit/Course/Checkpoint, name: Room 1, room: Datas/Rooms/{0}1}}
    - {{repeat: 7, let: {{n: $i + 2}}, use: Kit/Course/Checkpoint, name: "Room ${{n}}", room: "Datas/Rooms/{0}${{n}}", width: 2,
       at: [-15, 0, $i * 4]}}
{1}
)",
                                                          records, objects));
}

void Playground::Boot(const std::string& objects) {
    WriteWorld("Harbour", objects);
    for (const std::string scene : {"Foundry", "Cloud Garden"}) {
        // A chapter that the test has already written itself is kept; only the first is always
        // written anew.
        if (!std::filesystem::exists(folder.Path() / "content/Scenes" / (scene + ".yaml"))) WriteWorld(scene);
    }
    Launch();
}

void Playground::Reboot() {
    Relaunch();
    Launch();
}

void Playground::Launch() {
    // Set before the game starts, so that they already hold for the launch's own adverts.
    SetAdverts(Sdk::AdFormat::Interstitial, Sdk::AdOutcome::None);
    SetAdverts(Sdk::AdFormat::AppOpen, Sdk::AdOutcome::None);
    ListenToAnalytics();
    Game::Start();
    if (!RegainControl()) throw std::runtime_error("the game did not start");
    Play(0.7f);
    // Drops the events of the start, so that a test sees only those it causes.
    TakeEvents();
}

bool Playground::RegainControl(float seconds) {
    // RefuseOffers acts as well as answers, so it has to stay first: it runs in every frame, and
    // control counts only in a frame with nothing to refuse.
    return PlayUntil([] { return !Autopilot::RefuseOffers() && Autopilot::PlayerHasControl(); }, seconds);
}

Player_VKT& Playground::player() { return GameplayManager_VKT::Ins()->GetPlayer(); }

void Playground::Place(Vector3 position) {
    SceneObject& point = Scene::Create("Placement");
    point.SetPosition(position);
    player().SetPosition(point, true);
    point.Destroy();
}

bool Playground::RunTo(Vector3 target, float seconds) {
    Thumbs thumbs;
    const auto remaining = [target] { return Math::Flat(target - Position()); };
    PlayUntil(
        [&] {
            if (glm::length(remaining()) < 0.15f || !Autopilot::PlayerHasControl()) return true;
            // The push shrinks near the target, so that the player doesn't run past it. At 60
            // frames a second the divisor is 14 / 60 = 0.233: a distance of 0.7 gives 3, and 0.175
            // gives 0.75. The floor of 0.2 also prevents a division by zero when Delta is 0.
            thumbs.Steer(remaining() / std::max(14 * Time::Delta(), 0.2f));
            return false;
        },
        seconds);
    thumbs.Lift();
    Step();
    // Measured again after the stop, since the run may also have ended by lost control or by time.
    return glm::length(remaining()) < 0.15f;
}

bool Playground::Follow(const std::string& steps, float seconds) {
    Load("- {name: Test route, AutopilotRoute: {steps: " + steps + "}}");
    Autopilot autopilot;
    autopilot.Follow(&Get<AutopilotRoute>("Test route"));
    PlayUntil(
        [&] {
            autopilot.Act();
            return autopilot.IsAtEnd() || !player().IsAlive();
        },
        seconds);
    // Read before LetGo and before the route is destroyed, as the autopilot was given a pointer to
    // that route.
    const bool arrived = autopilot.IsAtEnd() && player().IsAlive();
    autopilot.LetGo();
    Find("Test route").Destroy();
    Step();
    return arrived;
}

void Playground::TapField(const std::string& target) {
    // Looked up once, so that the release lands where the press did even if the press moves the
    // layout.
    const Vector2 point = FindTapPoint(target);
    Finger(TouchEvent::Kind::Down, point, 9);
    Finger(TouchEvent::Kind::Up, point, 9);
}

void Playground::SetAdverts(Sdk::AdFormat format, Sdk::AdOutcome outcome) {
    Subsystem<Sdk::EmbeddedAdverts>().SetOutcome(format, outcome);
}

void Playground::SitThroughAdvert() {
    // If no advert comes within the second, the next wait ends at once. The last frames leave room
    // for callbacks, which can follow an advert's end by a frame.
    PlayUntil([this] { return engine->IsSuspended(); }, 1);
    PlayUntil([this] { return !engine->IsSuspended(); }, 20);
    Step(4);
}
