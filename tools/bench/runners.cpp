#include "bench_engine.h"
#include "racebots/parkour_bot_manager.h"
#include "world/flow/world_loader.h"

namespace {

/// The whole game's frame, with that many runners spread over the first three rooms.
void TickRunners(benchmark::State& state) {
    BenchEngine game;
    Game::Start();
    while (!WorldLoaderC_VKT::Ins()->IsInitialized()) game.Frame();
    NPBot::ParkourBotManager& race = *NPBot::ParkourBotManager::Ins();
    race.IsOn = false;

    int joined = 0;
    const auto frame = [&] {
        if (std::ssize(race.GetActiveBots()) < state.range(0)) race.CreateBot({joined++ % 3, 3});
        game.Frame();
    };
    for (int i = 0; i < 1200; ++i) frame();
    for (auto _ : state) frame();
}
BENCHMARK(TickRunners)->Name("Tick/runners")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
