/*
 * Normalizes text for the services in single passes over its bytes.
 */
#include "services/analytics/api_extension.h"

#include <cctype>

namespace MyAPIExtention {

std::string ToEventName(std::string_view name) {
    std::string normal;
    for (const unsigned char c : name) {
        // Bytes from 128 up count as separators, so a UTF-8 letter such as "é" becomes one "_".
        if (c < 128 && std::isalnum(c)) {
            normal += static_cast<char>(std::tolower(c));
        } else if (!normal.ends_with('_')) {
            // Added only once per run: "Level  Up!" gives "level_up_".
            normal += '_';
        }
    }
    return normal;
}

std::string CheckCorrect(std::string text) {
    std::erase(text, '\r');
    return text;
}

}  // namespace MyAPIExtention
