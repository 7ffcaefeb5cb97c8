#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Utf8 {

/// Takes one character off the front of a text that is not empty: its code point, or none where the bytes are no
/// UTF-8 (overlong forms, halves of UTF-16 pairs and what lies beyond the last code point included). A bad first byte
/// is taken alone, and a character cut short up to the byte that breaks it.
inline std::optional<char32_t> TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return std::nullopt;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t Least[] = {0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < Least[length - 2] || code > 0x10FFFF || surrogate) return std::nullopt;
    return code;
}

}  // namespace Utf8
