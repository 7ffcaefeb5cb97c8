/*
 * Reads one YAML document into a `Value` whose nodes know their file and line. `ParseYaml` first
 * checks the encoding, then lets the parser drive `YamlEvents`, which builds the tree and throws a
 * `ContentError` for aliases, repeated keys and too deep nesting. The parser's own exceptions are
 * turned into the same type, so callers meet one kind of fault.
 */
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
#include "engine/core/utf8.h"

namespace {

// A number must use up the whole text and be finite: `12` is a number, while `12px`, `+5`, `nan`,
// `1e999` and an empty text stay text.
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

    // The parser counts lines from 0, people from 1.
    SourceLine At(const YAML::Mark& mark) const { return {file, mark.line + 1}; }

    // Gives the result a line before any value arrives; a value at the top then replaces it.
    void OnDocumentStart(const YAML::Mark& mark) override { tree.result = Value::OfNull(At(mark)); }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { tree.Add(Value::OfNull(At(mark))); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        throw ContentError(At(mark), "", "aliases are not read; name the value with let");
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t, const std::string& text) override {
        // The parser gives the tag `?` to a plain scalar without a tag of its own. A quoted "12"
        // or "true" has another tag and so stays text.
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
    // Checked once the map is complete. The error points at the line of the later value, and
    // `seen` may hold views because `map` keeps the keys alive.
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

    // One string that the nodes share, so that remembering the file costs a pointer for each.
    std::shared_ptr<const std::string> file;
};

/// The line of the first byte that is no part of UTF-8 text, or none.
std::optional<int> LineOfBadUtf8(std::string_view text) {
    int line = 1;
    while (!text.empty()) {
        if (text.front() == '\n') ++line;
        if (!Utf8::TakeCodePoint(text)) return line;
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
