#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/engine_local.h"
#include "engine/core/event.h"

class ClassRegistry;
class Device;

/// The steps of a frame, in their order. Each part of the engine subscribes to those it works in.
enum class Phase {
    Services,     ///< Web and service callbacks. Also runs while suspended.
    Input,        ///< Queued keys and touches become the current ones. Also runs while suspended.
    Pointers,     ///< The canvas hands out pointer events. Also runs while suspended.
    FixedUpdate,  ///< With `Physics`, once for each `Time::FixedStep` of game time.
    Physics,
    Update,  ///< First-frame steps, then frame steps.
    Routines,
    Tweens,
    Animators,
    Agents,
    LateUpdate,
    Cameras,
    Effects,  ///< Particles and sound follow the final poses.
    Layout,   ///< Also runs while suspended.
    DrawWorld,
    DrawCanvas,
    EndOfFrame,
    Destruction,  ///< Objects are destroyed and scenes swapped. Also runs while suspended.
    Commit,       ///< Also runs while suspended.
    Count,
};

enum class SoundOutput {
    None,      ///< Sounds keep their time, and nothing is mixed.
    Speakers,  ///< As `None` when there is no sound device.
    Loopback,  ///< Mixed on request, for a test to hear.
};

struct EngineOptions {
    const ClassRegistry* classes = nullptr;
    Device* device = nullptr;                         ///< Outlives the engine.
    std::vector<std::filesystem::path> contentRoots;  ///< Searched in order.
    std::filesystem::path settingsFile;               ///< Overrides the content's settings; may be empty.
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    SoundOutput sound = SoundOutput::None;
};

/// One run of the game: the clocks, the frame, and the subsystems made so far. One exists at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;

    static Engine& Current();
    const EngineOptions& Options() const { return options; }

    /// Runs one frame that took that much real time. Drawing needs a current GL context.
    void Frame(double realSeconds, bool draw = false);
    /// Draws the current state into the default framebuffer, and changes nothing.
    void Draw();
    /// Draws the canvas alone, on black. At the start the boot screen covers the world, and a window shows it sooner
    /// this way: a software rasteriser takes half a second to compile the world's shaders.
    void DrawCanvas();
    Event<>& On(Phase phase) { return phases[static_cast<size_t>(phase)]; }

    /// False while the window lacks the focus or the game is suspended.
    bool HasFocus() const { return windowFocused && !suspended; }
    void SetWindowFocus(bool focused);

    /// While suspended, as under a full-screen advert, the game has no focus and gets no frames, and its clock rests.
    /// Services and the canvas go on, so what covers the game can be shown and dismissed.
    bool IsSuspended() const { return suspended; }
    void SetSuspended(bool value);

    Event<bool> OnFocusChanged;
    /// The run ends: the scene is destroyed on the first, and every subsystem still exists on the second.
    Event<> OnStopping;
    Event<> OnQuit;

private:
    template <class T>
    friend T& Subsystem();

    void Run(Phase phase) { On(phase).Raise(); }
    void Simulate(double gameSeconds);

    EngineOptions options;
    std::array<Event<>, static_cast<size_t>(Phase::Count)> phases;
    std::vector<std::unique_ptr<Referable>> subsystems;
    bool windowFocused = true;
    bool suspended = false;
    double memoryReturnedAt = 0;
};

namespace detail {
template <class T>
inline Ref<T> subsystem;
}

/// The engine's one `T` (a `Referable`), made on first use and destroyed with the engine, the latest first.
/// A subsystem's destructor must not ask for another one.
template <class T>
T& Subsystem() {
    if (!detail::subsystem<T>) {
        auto made = std::make_unique<T>();
        detail::subsystem<T> = made.get();
        Engine::Current().subsystems.push_back(std::move(made));
    }
    return *detail::subsystem<T>;
}
