/*
 * Drives a run of the game: `Frame` moves the clocks on and then raises the phases in order, and
 * what subscribed to them does the work. The clocks live here, outside the engine, and the rest of
 * the program reads them through `Time`. Game time passes through `Simulate`, which a suspended
 * game skips, while input, services, layout and destruction go on.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/time.h"
#include "engine/platform/memory.h"
#include "engine/render/world_renderer.h"

namespace {

struct Clocks {
    double now = 0, fixedNow = 0, real = 0;
    float delta = 0, realDelta = 0, scale = 1;
    long frames = 0;
};

Clocks clocks;
/// Real seconds.
constexpr double MemoryReturnInterval = 5;
Engine* current = nullptr;

// Made on first call, so a reset can be added while other files' globals are still being
// initialised.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void detail::AddEngineReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void detail::ResetEngineLocals() {
    for (const auto& reset : Resets()) reset();
}

double Time::Now() { return clocks.now; }
float Time::Delta() { return clocks.delta; }
double Time::FixedNow() { return clocks.fixedNow; }
double Time::Real() { return clocks.real; }
float Time::RealDelta() { return clocks.realDelta; }
float Time::Scale() { return clocks.scale; }
// A negative scale counts as 0, so game time cannot run backwards.
void Time::SetScale(float scale) { clocks.scale = std::max(scale, 0.0f); }
long Time::FrameCount() { return clocks.frames; }

Engine::Engine(EngineOptions engineOptions) : options(std::move(engineOptions)) {
    assert(!current && options.classes && options.device);
    current = this;
    // The clocks outlast an engine, so a second one in the same process must start them afresh.
    clocks = {};
    detail::ResetEngineLocals();
    Memory::MapLargeBlocksApart();
}

Engine::~Engine() {
    OnStopping.Raise();
    OnQuit.Raise();
    while (!subsystems.empty()) subsystems.pop_back();
    // Last, since the destructors of subsystems may still call `Current`.
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current);
    return *current;
}

void Engine::Frame(double realSeconds, bool draw) {
    ++clocks.frames;
    clocks.real += realSeconds;
    clocks.realDelta = static_cast<float>(realSeconds);
    // The cap comes before the scale and touches game time alone: after a long stall the real
    // clock takes the full time, and the simulation need not catch up on it.
    const double gameSeconds = suspended ? 0 : std::min(realSeconds, Time::LongestFrame) * clocks.scale;
    clocks.now += gameSeconds;
    clocks.delta = static_cast<float>(gameSeconds);

    // A suspension that begins or ends inside a frame takes hold with the next, so no frame runs by halves.
    const bool playing = !suspended;
    Run(Phase::Services);
    Run(Phase::Input);
    Run(Phase::Pointers);
    if (playing) Simulate(gameSeconds);
    Run(Phase::Layout);
    if (draw) Draw();
    if (playing) Run(Phase::EndOfFrame);
    Run(Phase::Destruction);
    Run(Phase::Commit);

    // Loading worlds and compiling shaders leave much memory that is free but still held.
    if (clocks.real >= memoryReturnedAt + MemoryReturnInterval) {
        Memory::ReturnFreed();
        memoryReturnedAt = clocks.real;
    }
}

void Engine::Simulate(double gameSeconds) {
    // Code run by the fixed phases reads the fixed step as its delta; the frame's own is put back
    // before `Update`.
    clocks.delta = Time::FixedStep;
    // What is left over waits for later frames: with a step of 0.02 and 0.05 seconds due, two
    // steps run and 0.01 remains. The small tolerance keeps rounding in the sums from putting off
    // a step that is due.
    while (clocks.fixedNow + Time::FixedStep <= clocks.now + 1e-9) {
        clocks.fixedNow += Time::FixedStep;
        Run(Phase::FixedUpdate);
        Run(Phase::Physics);
    }
    clocks.delta = static_cast<float>(gameSeconds);
    for (Phase phase : {Phase::Update, Phase::Routines, Phase::Tweens, Phase::Animators, Phase::Agents,
                        Phase::LateUpdate, Phase::Cameras, Phase::Effects}) {
        Run(phase);
    }
}

void Engine::Draw() {
    Subsystem<WorldRenderer>();  // It clears the screen even when nothing in the scene has called for it.
    Run(Phase::DrawWorld);
    Run(Phase::DrawCanvas);
}

void Engine::DrawCanvas() {
    WorldRenderer::ClearScreen();
    Run(Phase::DrawCanvas);
}

// Raised only when the combined answer changes, so a window that loses the focus during a
// suspension causes no event.
void Engine::SetWindowFocus(bool focused) {
    const bool before = HasFocus();
    windowFocused = focused;
    if (HasFocus() != before) OnFocusChanged.Raise(HasFocus());
}

// The focus changes at once, but a frame already under way finishes as it began.
void Engine::SetSuspended(bool value) {
    const bool before = HasFocus();
    suspended = value;
    if (HasFocus() != before) OnFocusChanged.Raise(HasFocus());
}
