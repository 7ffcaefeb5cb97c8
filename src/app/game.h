#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/math.h"

/// What every program that runs the game shares.
namespace Game {

inline constexpr std::string_view FirstScene = "Boot";

/// Every class of the game, and the content that lies beside the program. The device and the data folder are left to
/// the caller.
EngineOptions DefaultOptions();

/// Loads the first scene into the current engine and runs the start-up hook.
void Start(std::string_view scene = FirstScene);

/// Reads "1280x720".
std::optional<glm::ivec2> ParseSize(const std::string& text);

/// The exit status of `program`; or, after one error line, 2 for faulty content and 1 for any other failure.
int RunReportingFailure(const std::function<int()>& program);

}  // namespace Game
