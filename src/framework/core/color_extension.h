#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace ColorExtension {

/// "#RRGGBBAA", in capitals.
std::string ToHexaCode(Color color);
Color ToColor(std::string_view hexaCode, Color defaultValue);
/// Equal at 8 bits a channel.
bool SameHexaCode(Color color1, Color color2);

}  // namespace ColorExtension
