#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Where something was written.
struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// Faulty content. The message reads "file:line: field: what is wrong".
class ContentError : public std::runtime_error {
public:
    ContentError(const SourceLine& where, std::string_view field, std::string_view problem);
};

/// An immutable tree read from YAML or JSON, cheap to copy. Every node remembers where it was written.
class Value {
public:
    enum class Kind { Null, Flag, Number, Text, List, Map };
    using Entry = std::pair<std::string, Value>;

    Value() = default;
    static Value OfFlag(bool flag, SourceLine where = {});
    /// `text` is how it was spelled; when empty, the shortest spelling that reads back the same.
    static Value OfNumber(double number, std::string text = {}, SourceLine where = {});
    static Value OfText(std::string text, SourceLine where = {});
    static Value OfList(std::vector<Value> items, SourceLine where = {});
    static Value OfMap(std::vector<Entry> entries, SourceLine where = {});
    static Value OfNull(SourceLine where);

    /// Throws a `ContentError` that names `file`.
    static Value ParseYaml(const std::string& text, const std::string& file);
    /// None for text that is no JSON or is nested absurdly deep.
    static std::optional<Value> ParseJson(std::string_view text);
    /// Compact, with the keys in their order.
    std::string ToJson() const;

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsFlag() const { return GetKind() == Kind::Flag; }
    bool IsNumber() const { return GetKind() == Kind::Number; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    bool IsScalar() const { return IsFlag() || IsNumber() || IsText(); }

    // Each of these gives the empty value of its type for a node of another kind.
    bool Flag() const;
    double Number() const;
    /// Any scalar, as it was spelled.
    const std::string& Text() const;
    const std::vector<Value>& Items() const;
    const std::vector<Entry>& Entries() const;

    const Value* Find(std::string_view key) const;
    /// Null for an absent key.
    Value operator[](std::string_view key) const;
    /// Maps merge key by key, at every depth; anything else is replaced by `overrides`.
    Value MergedWith(const Value& overrides) const;

    const SourceLine& Where() const;
    /// Equal for copies of one node.
    const void* Identity() const { return node.get(); }

private:
    struct Node;
    explicit Value(Node made);
    const Node& Get() const;

    std::shared_ptr<const Node> node;
};
