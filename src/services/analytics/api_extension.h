#pragma once

#include <string>
#include <string_view>

namespace MyAPIExtention {

/// In lower case, with one "_" for each run of anything but ASCII letters and digits.
std::string ToEventName(std::string_view name);
/// Without carriage returns.
std::string CheckCorrect(std::string text);

}  // namespace MyAPIExtention
