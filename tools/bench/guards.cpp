/*
 * Times frames in which 10 or 100 guards chase a player who never stops. The yard is written as a
 * scene file before the game starts, and ten simulated seconds pass before the clock runs. Each
 * timed frame then moves the player a step along a circle, which keeps the guards' path finding
 * busy. A guard's state is looked at afterwards, so that a run without a chase counts as an error.
 */
#include <fmt/format.h>

#include "bench_engine.h"
#include "engine/scene/scene.h"
#include "player/player.h"
#include "world/enemies/police_bot.h"
#include "world/flow/gameplay_manager.h"

namespace {

/// A walled yard whose guards all see the whole of it, and never strike.
constexpr const char* Yard = R"(
- NavMeshSurface: {{}}
  children:
    - {{use: Kit/Course/Block, size: [70, 1, 70]}}
    - {{repeat: 12, use: Kit/Course/Wall, at: [sin($i * 30) * (8 + $i % 2 * 6), 0, cos($i * 30) * (8 + $i % 2 * 6)]}}
- {{use: Kit/Course/Checkpoint, name: Room, room: Datas/Rooms/Harbour1}}
- CheckPointManagerC_VKT: {{rooms: [Room]}}
- {{name: View, layer: Trigger, SphereCollider: {{radius: 50, isTrigger: true}}, PlayerTriggerArea_VKT: {{}}}}
- repeat: {}
  use: Kit/Enemies/Guard
  at: [sin($i * 137) * (17 + $i % 10), 0, cos($i * 137) * (17 + $i % 10)]
  override: {{Bot: {{PoliceBot_VKT: {{playerTriggerArea: View, AttackRange: 0}}}}, Sight: {{active: false}}}}
)";

void TickGuards(benchmark::State& state) {
    BenchEngine game;
    // The text goes through fmt, so its own braces are doubled and the single pair takes the
    // number of guards. Nothing below loads the scene by name, so it must be in place before
    // Game::Start.
    game.WriteScene("Harbour", fmt::format(Yard, state.range(0)));
    Game::Start();
    for (int frame = 0; frame < 600; ++frame) game.Frame();

    // The player circles faster than they can follow, so that no path stays good.
    SceneObject& spot = Scene::Create("Spot");
    float degrees = 0;
    for (auto _ : state) {
        // 0.35 degrees a frame is 21 degrees a second, about 7.3 m/s at a radius of 20 m.
        spot.SetPosition(Math::Euler(0, degrees += 0.35f, 0) * Math::Forward * 20.0f);
        GameplayManager_VKT::Ins()->GetPlayer().SetPosition(spot, false);
        game.Frame();
    }
    const PoliceBot_VKT* guard = Scene::FindFirst<PoliceBot_VKT>();
    if (!guard || guard->StateName() != "ChaseState_VKT") state.SkipWithError("the guards are not chasing");
}
BENCHMARK(TickGuards)->Name("Tick/guards")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
