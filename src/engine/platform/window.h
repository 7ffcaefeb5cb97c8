#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/device.h"
#include "engine/platform/input.h"

class Engine;
struct SDL_Window;
struct _SDL_Haptic;

/// A surface with a current OpenGL ES 3 context. It must outlive an engine that has drawn into it.
/// The constructors throw `std::runtime_error` when there is none to be had.
class GlSurface {
public:
    /// Needs no display.
    explicit GlSurface(glm::ivec2 size);
    GlSurface(const std::string& title, glm::ivec2 size, bool fullscreen);
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;

    glm::ivec2 Size() const;
    /// Waits until all that was drawn is finished.
    void Finish() const;

    struct Picture {
        glm::ivec2 size;
        std::vector<uint8_t> pixels;  ///< RGBA, the bottom row first.

        Color At(int x, int y) const;
        /// Throws `std::runtime_error` when the file cannot be written.
        void SavePng(const std::filesystem::path& file) const;
    };
    Picture Capture() const;

protected:
    SDL_Window* window = nullptr;

private:
    void Open(const std::string& title, glm::ivec2 size, uint32_t flags);

    void* context = nullptr;
};

/// The game's window: the real device.
class Window : public Device, private GlSurface {
public:
    Window(const std::string& title, glm::ivec2 size, bool fullscreen);

    /// Feeds the engine input and frames, paced to the display, until the window is closed.
    void Run(Engine& engine);

    glm::ivec2 ScreenSize() const override { return Size(); }
    int RefreshRate() const override;
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetScreenMaySleep(bool maySleep) override;
    DateTime UtcNow() const override;
    std::string CountryCode() const override;
    bool OpenUrl(const std::string& url) override;
    void PlayHaptic(HapticType type) override;

private:
    /// False once the window is closed.
    bool PumpEvents(Engine& engine);

    int targetFrameRate = 60;
    _SDL_Haptic* haptic = nullptr;
};

/// By SDL's name ("W", "Space", "1"). None for a key that the game cannot read.
std::optional<Key> KeyFromName(const std::string& name);
/// Whether SDL knows a key of that name at all.
bool IsKeyName(const std::string& name);

/// The folder of the running program.
std::filesystem::path ProgramFolder();
/// The user's folder for this app's saved data.
std::filesystem::path PreferenceFolder(const std::string& organisation, const std::string& app);
