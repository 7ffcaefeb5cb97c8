/*
 * Cuts a text down to a fraction of its characters by noting the byte offset where each one ends
 * and taking the prefix up to one of those offsets. Tags are stepped over whole and not counted.
 */
#include <cmath>
#include <string_view>

#include "engine/tween/tweens.h"

namespace {

/// The length of the tag or UTF-8 character that the text begins with.
size_t TokenLength(std::string_view text) {
    // A '<' that is not closed falls through and counts as an ordinary character.
    if (const size_t end = text.front() == '<' ? text.find('>') : text.npos; end != text.npos) return end + 1;
    size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    return length;
}

}  // namespace

std::string Tweens::TypedPart(const std::string& text, float fraction) {
    std::vector<size_t> characterEnds;
    for (size_t at = 0; at < text.size();) {
        const size_t length = TokenLength(std::string_view{text}.substr(at));
        const bool isTag = text[at] == '<' && length > 1;
        at += length;
        if (!isTag) characterEnds.push_back(at);
    }
    const size_t shown = std::lround(Math::Clamp01(fraction) * characterEnds.size());
    // Tags after the last character survive only through this return, since the prefix below stops
    // at a character's end.
    if (shown == characterEnds.size()) return text;
    return shown == 0 ? std::string{} : text.substr(0, characterEnds[shown - 1]);
}
