/*
 * Runs the game in an SDL window: turns SDL events into engine input, paces the frames and answers
 * for the device. `Run` holds the loop, in which `PumpEvents` empties SDL's queue before a frame
 * is made and `QueueInput` hands keys, mouse, wheel and fingers to `Input`. The left mouse button
 * and real fingers take one form, a finger number with a position measured from the lower left
 * corner. `KeyAt` decides which keys exist for the game, both for live events and for
 * `KeyFromName`.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MouseFinger = 1 << 20;  ///< Above the number of any real finger.

std::optional<Key> KeyAt(SDL_Scancode code) {
    // Counts on `Key` listing A to Z and Digit1 to Digit9 without gaps, in SDL's order: C lies two
    // after A in both.
    const auto after = [code](Key first, SDL_Scancode firstCode) {
        return Key(static_cast<int>(first) + code - firstCode);
    };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, SDL_SCANCODE_1);
    switch (code) {
        // SDL numbers 0 after 9, so it falls outside the range above.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        default: return std::nullopt;
    }
}

void QueueInput(const SDL_Event& event, SDL_Window* window, Vector2 pixels) {
    using enum TouchEvent::Kind;
    // SDL measures y downwards from the top, the engine upwards from the bottom.
    const auto fromFraction = [pixels](Vector2 fraction) { return Vector2{fraction.x, 1 - fraction.y} * pixels; };
    // Mouse positions come in window points, which may be larger than pixels. At (200, 150) in a
    // window of 800 by 600 points with 1600 by 1200 pixels, the fraction is (0.25, 0.25) and the
    // result (400, 900). The `max` keeps a window without extent from dividing by zero.
    const auto fromMouse = [&](int x, int y) {
        glm::ivec2 points;
        SDL_GetWindowSize(window, &points.x, &points.y);
        return fromFraction(Vector2{x, y} / Vector2{glm::max(points, 1)});
    };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyAt(event.key.keysym.scancode)) Input::QueueKey(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::QueueTouch({event.button.state ? Down : Up, MouseFinger, fromMouse(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION: Input::QueueTouch({Move, MouseFinger, fromMouse(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEWHEEL:
            Input::QueueWheel(
                {{event.wheel.preciseX, event.wheel.preciseY}, fromMouse(event.wheel.mouseX, event.wheel.mouseY)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto kind = event.type == SDL_FINGERDOWN ? Down : event.type == SDL_FINGERUP ? Up : Move;
            // The remainder stays below `MouseFinger`, so a touch is never taken for the mouse.
            const auto finger = static_cast<int>(event.tfinger.fingerId % MouseFinger);
            Input::QueueTouch({kind, finger, fromFraction({event.tfinger.x, event.tfinger.y})});
            break;
        }
        default: break;
    }
}

std::filesystem::path TakePath(char* path) {
    if (!path) throw std::runtime_error(SDL_GetError());
    // The temporary owner frees SDL's string only after the returned path has been built from it.
    return std::unique_ptr<char, void (*)(void*)>{path, SDL_free}.get();
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size, bool fullscreen) : GlSurface(title, size, fullscreen) {
    // Without these two hints SDL may report one press both as mouse and as finger, and it would
    // be queued twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    SDL_GL_SetSwapInterval(1);
    // A device without haptics leaves this null, and `PlayHaptic` then does nothing.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
    if (haptic) SDL_HapticRumbleInit(haptic);
}

void Window::Run(Engine& engine) {
    // The first picture is the boot screen alone, which shows sooner: see `Engine::DrawCanvas`.
    engine.Frame(0);
    engine.DrawCanvas();
    SDL_GL_SwapWindow(window);
    for (Clock::time_point last = Clock::now(); PumpEvents(engine);) {
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) {
            // Sleeps until something happens, and leaves the event in the queue for `PumpEvents`.
            // `last` stands still meanwhile, so the next frame is given the whole time spent
            // minimised.
            SDL_WaitEvent(nullptr);
            continue;
        }
        // Taken before the frame, so that the sleep below includes the time spent drawing: at a
        // target of 60 it ends about 16.2 ms after this moment.
        const Clock::time_point now = Clock::now();
        engine.Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count(), true);
        SDL_GL_SwapWindow(window);
        // Where the swap does not wait for the display, this does. It aims a little short, so as never to miss one.
        std::this_thread::sleep_until(now + std::chrono::duration<double>(0.97 / std::max(targetFrameRate, 1)));
    }
}

bool Window::PumpEvents(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events behind the quit stay unread.
        if (event.type == SDL_QUIT) return false;
        if (event.type != SDL_WINDOWEVENT) {
            QueueInput(event, window, Size());
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            engine.SetWindowFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
    }
    return true;
}

int Window::RefreshRate() const {
    // Zeroed, so that a failed query, like a rate SDL does not know, ends in 60.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::SetScreenMaySleep(bool maySleep) { maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

DateTime Window::UtcNow() const {
    const std::chrono::duration<double> since1970 = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::Of(1970, 1, 1, 0, 0, 0, DateTime::Kind::Utc).AddSeconds(since1970.count());
}

std::string Window::CountryCode() const {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales{SDL_GetPreferredLocales(), SDL_free};
    // Looks at the first locale alone, the most preferred. An empty list starts with a null
    // language, and a locale may name no country.
    return locales && locales->language && locales->country ? locales->country : "";
}

bool Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    // The query may hold a key.
    Log::Warning("Cannot open {}: {}", url.substr(0, url.find('?')), SDL_GetError());
    return false;
}

void Window::PlayHaptic(HapticType type) {
    const bool soft = type == HapticType::SoftImpact;
    if (haptic) SDL_HapticRumblePlay(haptic, soft ? 0.3f : 0.7f, soft ? 20 : 60);
}

// An unknown name becomes SDL's unknown scancode, for which `KeyAt` has none. "F1" also gives none
// here, though `IsKeyName` accepts it.
std::optional<Key> KeyFromName(const std::string& name) { return KeyAt(SDL_GetScancodeFromName(name.c_str())); }

bool IsKeyName(const std::string& name) { return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN; }

std::filesystem::path ProgramFolder() { return TakePath(SDL_GetBasePath()); }

std::filesystem::path PreferenceFolder(const std::string& organisation, const std::string& app) {
    // SDL creates the folder if need be; a failure throws in `TakePath`.
    return TakePath(SDL_GetPrefPath(organisation.c_str(), app.c_str()));
}
