/*
 * Times navigation on a long course of platforms, first the path query after a fresh load and then
 * frames with many agents under way. The course exists twice, as scene text and as the formula in
 * Platform, and the two must agree for the queries and warps to land on platforms. Both benchmarks
 * write the scene into their own engine's data folder and load it from there.
 */
#include "bench_engine.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene.h"

namespace {

/// 600 m of linked platforms, in eight surfaces that each have a yard.
constexpr const char* Course = R"(
- repeat: 8
  let: {first: $i * 25}
  NavMeshSurface: {}
  children:
    - {at: [sin($first * 7) * 40, sin($first * 11) * 8 - 4, $first * 3], BoxCollider: {size: [24, 1, 24]}}
    - repeat: 25
      let: {n: $first + $i}
      children:
        - at: [sin($n * 7) * 40, sin($n * 11) * 8, $n * 3]
          BoxCollider: {size: [1.5 + $n % 3, 1, 1.5], center: [0, -0.5, 0]}
- repeat: 199
  NavMeshLink:
    startPoint: [sin($i * 7) * 40, sin($i * 11) * 8, $i * 3 + 0.5]
    endPoint: [sin($i * 7 + 7) * 40, sin($i * 11 + 11) * 8, $i * 3 + 2.5]
)";

// Gives the top of a platform in the Course text, whose boxes hang half a metre below their
// origin. The factors 7, 11, 40, 8 and 3 repeat those in the text, and the angles are in degrees.
Vector3 Platform(int number) {
    const auto wave = [number](float degrees) { return std::sin(glm::radians(degrees * number)); };
    return {wave(7) * 40, wave(11) * 8, number * 3};
}

void BakeCourse(benchmark::State& state) {
    BenchEngine game;
    game.WriteScene("Course", Course);
    for (auto _ : state) {
        state.PauseTiming();
        Scene::LoadNow("Course");
        state.ResumeTiming();
        // Loading is off the clock, so this query and whatever navigation work it sets off are
        // what is timed. Going from the first platform to the last needs the whole chain of 199
        // links.
        if (NavMesh::CalculatePath(Platform(0), Platform(199)).status != NavMeshPathStatus::Complete) {
            state.SkipWithError("the course has a gap");
        }
    }
}
BENCHMARK(BakeCourse)->Name("Bake/course")->Unit(benchmark::kMillisecond);

void TickAgents(benchmark::State& state) {
    BenchEngine game;
    game.WriteScene("Course", Course);
    Scene::LoadNow("Course");
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        agents.push_back(&Scene::Create("Agent").Add<NavMeshAgent>());
        // 7 and 200 share no factor, so the first 200 agents get a platform each, and 1000 agents
        // stand five to a platform.
        agents.back()->Warp(Platform(i * 7 % 200));
    }
    for (auto _ : state) {
        for (NavMeshAgent* agent : agents) {
            // Only agents within 1 m of their goal get a new one, so path requests come spread
            // over the frames.
            if (glm::distance(agent->Object().Position(), agent->Destination()) > 1) continue;
            agent->SetDestination(Platform(Random().Range(0, 200)));
        }
        game.Frame();
    }
}
BENCHMARK(TickAgents)->Name("Tick/agents")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
