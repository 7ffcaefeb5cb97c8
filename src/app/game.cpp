/*
 * Holds the steps that programs running the game have in common: building the engine options,
 * starting the first scene, reading a window size and turning exceptions into exit codes. The
 * options come first, since an engine is made from them, and Start needs that engine to exist.
 */
#include "app/game.h"

#include <cstdio>

#include "app/classes.h"
#include "engine/content/class_registry.h"
#include "engine/content/settings.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "framework/core/game_extensions.h"

namespace Game {

EngineOptions DefaultOptions() {
    // Built on the first call and kept until the program ends, because the options carry only a
    // pointer to it.
    static const ClassRegistry classes = [] {
        ClassRegistry all;
        RegisterAllClasses(all);
        return all;
    }();
    return {.classes = &classes, .contentRoots = {ProgramFolder() / "content", ProgramFolder() / "generated"}};
}

void Start(std::string_view scene) {
    Settings::Tree();
    Scene::LoadNow(scene);
    LumoExtension::GameExtensions::OnGameStart();
}

std::optional<glm::ivec2> ParseSize(const std::string& text) {
    glm::ivec2 size;
    char extra = 0;
    // The trailing %c catches leftovers, so exactly two matches means a clean size: "1280x720"
    // gives 2, "1280x720p" gives 3 and "1280" gives 1. Five digits at most are read per side,
    // which keeps the numbers within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2) return std::nullopt;
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > 8192) return std::nullopt;
    return size;
}

// Only exceptions derived from std::exception are turned into a status; anything else thrown
// passes through to the caller.
int RunReportingFailure(const std::function<int()>& program) {
    try {
        return program();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return dynamic_cast<const ContentError*>(&failure) ? 2 : 1;
    }
}

}  // namespace Game
