#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace LumoExtension::LumoLogger {

inline constexpr Color Green{0, 1, 0};
inline constexpr Color Yellow{1, 235 / 255.0f, 4 / 255.0f};
inline constexpr Color Magenta{1, 0, 1};

/// One console line in that colour, whose alpha is ignored.
void Log(std::string_view content, Color color);

}  // namespace LumoExtension::LumoLogger
