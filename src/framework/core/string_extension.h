#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace LumoExtension::StringExtension {

/// Characters of UTF-8, not bytes.
inline int Length(std::string_view str) {
    return static_cast<int>(std::ranges::count_if(str, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

inline std::string Loop(std::string_view str, int loop) {
    std::string repeated;
    for (int i = 0; i < loop; ++i) repeated += str;
    return repeated;
}

/// The whole of `fill` stands in for each missing character.
inline std::string FillBefore(const std::string& str, std::string_view fill, int maxLength) {
    return Loop(fill, maxLength - Length(str)) + str;
}

inline std::string FillAfter(const std::string& str, std::string_view fill, int maxLength) {
    return str + Loop(fill, maxLength - Length(str));
}

/// Authors write a line break in a title or a spoken line as "_".
inline std::string WithLineBreaks(std::string str) {
    std::ranges::replace(str, '_', '\n');
    return str;
}

}  // namespace LumoExtension::StringExtension
