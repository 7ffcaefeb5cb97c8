/*
 * Times single moves of a character controller over 100 or 10000 box colliders, without running
 * any engine frames.
 */
#include "bench_engine.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"

namespace {

/// The character runs in a circle over a field of tiles, some of which are steps and some walls.
void MoveAmong(benchmark::State& state) {
    BenchEngine game;
    const int side = static_cast<int>(std::sqrt(state.range(0)));
    for (int i = 0; i < side * side; ++i) {
        const int x = i % side - side / 2, z = i / side - side / 2;
        SceneObject& tile = Scene::Create("Tile");
        // The tiles are cubes of 2 m, so their tops lie 1 m above these heights: a wall at 2 for x
        // == 2, steps at 0.2 on every third diagonal, and the rest at 0.
        tile.SetPosition({x * 2, x == 2 ? 1.0f : (x + z) % 3 == 0 ? -0.8f : -1.0f, z * 2});
        tile.Add<BoxCollider>().SetSize(Vector3{2});
    }
    auto& character = Scene::Create("Character").Add<CharacterController>();
    character.Object().SetPosition({0, 1.3f, 0});
    character.Move({});

    float angle = 0;
    for (auto _ : state) {
        // Wrapping keeps the angle small, since a float that grew on and on would lose the 0.05
        // steps.
        angle = std::fmod(angle + 0.05f, 2 * Math::Pi);
        // 7 m/s along the ground, with 3 m/s downwards to hold it to the tiles.
        character.Move(Vector3{std::sin(angle) * 7, -3, std::cos(angle) * 7} / 60.0f);
    }
    // No tile top lies below 0, so a lower character has left the field.
    if (character.Object().Position().y < 0) state.SkipWithError("the character fell off");
}
BENCHMARK(MoveAmong)->Name("Move/among")->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
