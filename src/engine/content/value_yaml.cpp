#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/content/tree_builder.h"

namespace {

Value PlainScalar(const std::string& text, const SourceLine& where) {
    if (text == "true" || text == "false") return Value::OfFlag(text == "true", where);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isNumber = error == std::errc{} && end == text.data() + text.size() && std::isfinite(number);
    return isNumber ? Value::OfNumber(number, text, where) : Value::OfText(text, where);
}

class YamlEvents : public YAML::EventHandler {
public:
    explicit YamlEvents(const std::string& name) : file(std::make_shared<const std::string>(name)) {}

    SourceLine At(const YAML::Mark& mark) const { return {file, mark.line + 1}; }

    void OnDocumentStart(const YAML::Mark& mark) override { tree.result = Value::OfNull(At(mark)); }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { tree.Add(Value::OfNull(At(mark))); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        throw ContentError(At(mark), "", "aliases are not read; name the value with let");
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t, const std::string& text) override {
        tree.Add(tag == "?" ? PlainScalar(text, At(mark)) : Value::OfText(text, At(mark)));
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        Open(false, mark);
    }
    void OnSequenceEnd() override { tree.Close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        Open(true, mark);
    }
    void OnMapEnd() override {
        const Value map = tree.Close();
        std::set<std::string_view> seen;
        for (const auto& [key, value] : map.Entries()) {
            if (!seen.insert(key).second) throw ContentError(value.Where(), key, "is given twice");
        }
    }

    TreeBuilder tree;

private:
    void Open(bool isMap, const YAML::Mark& mark) {
        if (!tree.Open(isMap, At(mark))) throw ContentError(At(mark), "", "nested too deep");
    }

    std::shared_ptr<const std::string> file;
};

/// The line of the first byte that is no part of UTF-8 text, or none.
std::optional<int> LineOfBadUtf8(std::string_view text) {
    int line = 1;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) return line;
        uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return line;
            point = point << 6 | (next & 0x3F);
        }
        // Overlong forms, halves of UTF-16 pairs and what lies beyond the last code point.
        constexpr uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < Least[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return line;
        if (lead == '\n') ++line;
        i += length;
    }
    return std::nullopt;
}

}  // namespace

Value Value::ParseYaml(const std::string& text, const std::string& file) {
    YamlEvents events{file};
    if (const std::optional<int> line = LineOfBadUtf8(text)) {
        throw ContentError({std::make_shared<const std::string>(file), *line}, "", "is no UTF-8 text");
    }
    try {
        std::istringstream stream{text};
        YAML::Parser parser{stream};
        if (!parser.HandleNextDocument(events)) return OfNull(events.At({}));
        // A second document would be left unread.
        YamlEvents rest{file};
        if (parser.HandleNextDocument(rest)) {
            throw ContentError(rest.tree.result.Where(), "", "a file holds one document; this is a second");
        }
    } catch (const YAML::Exception& error) {
        throw ContentError(events.At(error.mark), "", error.msg);
    }
    return events.tree.result;
}
