#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

/// Where the file addresses of `Web` lead.
namespace Web {

inline constexpr const char* LeavesContent = "A relative file address may not leave the content";
inline constexpr const char* NotInContent = "The content has no such file";

/// The path in a file address: absolute, or relative to the content and not above it. Otherwise why there is none.
std::variant<std::filesystem::path, std::string> PathOf(std::string_view url);

/// The file of the content at a relative path, as it really is, through any symbolic links; or why there is none.
std::variant<std::filesystem::path, std::string> ContentFile(const std::filesystem::path& relative);

}  // namespace Web
