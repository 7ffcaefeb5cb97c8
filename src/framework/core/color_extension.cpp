/*
 * Turns colors into hexadecimal text and back, and compares them by that text.
 */
#include "framework/core/color_extension.h"

#include <cmath>

#include <fmt/format.h>

namespace ColorExtension {

std::string ToHexaCode(Color color) {
    // Clamping keeps every channel to two digits; 0.5 gives 127.5, which rounds to 128 and prints
    // as 80.
    const auto byte = [](float channel) { return std::lround(Math::Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

Color ToColor(std::string_view hexaCode, Color defaultValue) { return Color::Parse(hexaCode).value_or(defaultValue); }

bool SameHexaCode(Color color1, Color color2) { return ToHexaCode(color1) == ToHexaCode(color2); }

}  // namespace ColorExtension
