#include "engine/platform/web_file.h"

#include <algorithm>
#include <optional>

#include "engine/core/engine.h"

namespace Web {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Decoded(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
        } else if (i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    if (decoded.empty() || decoded.find('\0') != std::string::npos) return std::nullopt;
    return decoded;
}

bool Contains(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const auto [end, unused] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return end == folder.end();
}

}  // namespace

std::variant<std::filesystem::path, std::string> PathOf(std::string_view url) {
    std::string_view rest = url.substr(url.find(':') + 1);
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.starts_with("//")) {
        const size_t slash = rest.find('/', 2);
        const std::string_view host = rest.substr(2, slash - 2);
        if (slash == std::string_view::npos || (!host.empty() && host != "localhost")) {
            return std::string{"A file address may name no other host"};
        }
        rest.remove_prefix(slash);
    }
    const std::optional<std::string> decoded = Decoded(rest);
    if (!decoded) return std::string{"The file address is malformed"};
    std::filesystem::path path = std::filesystem::path{*decoded}.lexically_normal();
    if (!path.is_absolute() && (path.empty() || *path.begin() == "..")) return std::string{LeavesContent};
    return path;
}

std::variant<std::filesystem::path, std::string> ContentFile(const std::filesystem::path& relative) {
    for (const std::filesystem::path& root : Engine::Current().Options().contentRoots) {
        std::error_code error;
        const std::filesystem::path file = std::filesystem::canonical(root / relative, error);
        if (error || !(std::filesystem::is_regular_file(file) || std::filesystem::is_fifo(file))) continue;
        if (!Contains(std::filesystem::canonical(root, error), file)) return std::string{LeavesContent};
        return file;
    }
    return std::string{NotInContent};
}

}  // namespace Web
