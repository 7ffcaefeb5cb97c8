/*
 * Reads JSON into a `Value` and writes a `Value` as JSON. The parser calls `JsonEvents` for each
 * token, which passes it on to a `TreeBuilder`; a handler that returns false ends the parse, and
 * `ParseJson` then gives none. `ToJson` goes down the tree by recursion and joins the texts of the
 * children.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/content/tree_builder.h"

namespace {

class JsonEvents : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(Value::OfFlag(flag)); }
    // The digits are kept beside the double, which is exact only up to 2^53: 9007199254740993 is
    // rounded to 9007199254740992 as a number but is written back unchanged.
    bool number_integer(number_integer_t number) override {
        return Add(Value::OfNumber(number, std::to_string(number)));
    }
    bool number_unsigned(number_unsigned_t number) override {
        return Add(Value::OfNumber(number, std::to_string(number)));
    }
    bool number_float(number_float_t number, const string_t& text) override {
        return Add(Value::OfNumber(number, text));
    }
    bool string(string_t& text) override { return Add(Value::OfText(text)); }
    // A key is added like any text, since the builder takes the values in a map as key and content
    // by turns.
    bool key(string_t& text) override { return string(text); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return tree.Open(true); }
    bool start_array(size_t) override { return tree.Open(false); }
    // `Close` gives a list or a map, never null, so this lets the parse go on.
    bool end_object() override { return !tree.Close().IsNull(); }
    bool end_array() override { return end_object(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    TreeBuilder tree;

private:
    bool Add(const Value& value) {
        tree.Add(value);
        return true;
    }
};

std::string Quoted(const std::string& text) {
    // Bytes that are no UTF-8 become the replacement character; the default handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::optional<Value> Value::ParseJson(std::string_view text) {
    JsonEvents events;
    if (!nlohmann::json::sax_parse(text, &events)) return std::nullopt;
    return events.tree.result;
}

std::string Value::ToJson() const {
    std::string inside;
    switch (GetKind()) {
        case Kind::Null: return "null";
        case Kind::Flag: return Text();
        // JSON has no spelling for infinity or NaN.
        case Kind::Number: return std::isfinite(Number()) ? Text() : "null";
        case Kind::Text: return Quoted(Text());
        case Kind::List:
            for (const Value& item : Items()) inside += (inside.empty() ? "" : ",") + item.ToJson();
            return '[' + inside + ']';
        case Kind::Map:
            for (const auto& [key, item] : Entries()) {
                inside += (inside.empty() ? "" : ",") + Quoted(key) + ':' + item.ToJson();
            }
            return '{' + inside + '}';
    }
    return {};
}
