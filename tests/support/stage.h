#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/temporary_folder.h"
#include "engine/content/class_registry.h"
#include "engine/core/engine.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"

/// The fixture of most tests: a real engine with every class of the game, an empty scene and a fresh data folder.
/// Content is looked for in the test's own files, then in tests/content, then in the game's. A test fails if it logs
/// an error line that it does not take with `TakeErrors`. The fixture can own subscriptions and tweens.
class Stage : public testing::Test, public Referable {
protected:
    Stage();
    ~Stage() override;

    /// Adds objects, written as a scene file's list, to the running scene.
    void Load(const std::string& yaml);
    /// Writes a content file, such as "Things/Box.yaml", for this test alone.
    void WriteContent(const std::string& name, const std::string& text);
    /// Quits, and starts an empty engine with the current `options` on the same data folder.
    void Relaunch();
    /// Relaunches with these overrides of content/settings.yaml.
    void UseSettings(const std::string& yaml);

    void Step(int frames = 1);
    /// Steps through that much real time.
    void Play(float seconds);
    /// Steps until the condition holds; false if it does not within that much real time.
    bool PlayUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Each of these ends the test when there is no such thing.
    SceneObject& Find(const std::string& name);
    template <class T>
    T& Get(const std::string& name) {
        return Require(Find(name).Get<T>(), name + "'s " + TypeName(typeid(T)));
    }
    template <class T>
    T& First() {
        return Require(Scene::FindFirst<T>(true), TypeName(typeid(T)));
    }

    /// Presses and releases a key, over two frames.
    void Press(Key key);
    /// Queues a touch event and steps one frame.
    void Finger(TouchEvent::Kind kind, Vector2 position, int fingerId = 0);
    /// Presses and releases the middle of an object's rectangle, over two frames. What covers it gets the tap.
    void Tap(const SceneObject& target);
    void Tap(const std::string& name) { Tap(Find(name)); }

    /// Draws the current state. The first call fixes the size, from `device.screen`.
    GlSurface::Picture Shot();

    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors();

    int framesPerSecond = 60;
    std::vector<std::string> log;  ///< Every line so far.
    TemporaryFolder folder;
    ClassRegistry classes;  ///< A test may add classes of its own.
    SimulatedDevice device;
    EngineOptions options;
    std::unique_ptr<GlSurface> surface;
    std::unique_ptr<Engine> engine;

private:
    template <class T>
    static T& Require(T* found, const std::string& what) {
        if (!found) throw std::runtime_error("the scene has no " + what);
        return *found;
    }

    std::vector<std::string> errors;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::length(arg - expected) <= tolerance; }

namespace glm {
void PrintTo(const vec2& vector, std::ostream* out);
void PrintTo(const vec3& vector, std::ostream* out);
}  // namespace glm
