/*
 * Keeps the nodes behind `Value` and reads, searches and merges them. An `Of` function fills a
 * node once and shares it as const, so copies of a `Value` point to one node and none can change
 * it for the others. The readers go through `Get`, which stands in a null node for an empty
 * `Value`. Where a key occurs twice, `Find` and `MergedWith` both go by the first.
 */
#include "engine/content/value.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

namespace {

std::string Describe(const SourceLine& where, std::string_view field, std::string_view problem) {
    const std::string place = where.file ? fmt::format("{}:{}: ", *where.file, where.line) : "";
    return fmt::format("{}{}{}{}", place, field, field.empty() ? "" : ": ", problem);
}

}  // namespace

ContentError::ContentError(const SourceLine& where, std::string_view field, std::string_view problem)
    : std::runtime_error(Describe(where, field, problem)) {}

// The `Of` functions fill these fields by position, so reordering them, or adding one anywhere but
// at the end, changes what those functions set.
struct Value::Node {
    Kind kind = Kind::Null;
    SourceLine where;
    // Also holds a flag, as 1 or 0, which is why `Flag` and `Number` check the kind first.
    double number = 0;
    std::string text;
    std::vector<Value> items;
    std::vector<Entry> entries;
    /// For a large map, the entries' indices sorted by key, and among equal keys in order.
    std::vector<uint32_t> byKey;
};

namespace {
// Smaller maps are scanned in order; from this size on `OfMap` builds the index that `Find`
// searches by halves.
constexpr size_t LeastIndexedEntries = 16;
}  // namespace

Value::Value(Node made) : node(std::make_shared<const Node>(std::move(made))) {}

const Value::Node& Value::Get() const {
    // One node that outlives the callers, so the accessors can return references even for an empty
    // `Value`.
    static const Node null;
    return node ? *node : null;
}

Value Value::OfFlag(bool flag, SourceLine where) {
    return Value{Node{Kind::Flag, std::move(where), flag ? 1.0 : 0.0, flag ? "true" : "false"}};
}

Value Value::OfNumber(double number, std::string text, SourceLine where) {
    return Value{Node{Kind::Number, std::move(where), number, text.empty() ? fmt::to_string(number) : std::move(text)}};
}

Value Value::OfText(std::string text, SourceLine where) {
    return Value{Node{Kind::Text, std::move(where), 0, std::move(text)}};
}

Value Value::OfList(std::vector<Value> items, SourceLine where) {
    return Value{Node{Kind::List, std::move(where), 0, {}, std::move(items)}};
}

Value Value::OfMap(std::vector<Entry> entries, SourceLine where) {
    std::vector<uint32_t> byKey;
    if (entries.size() >= LeastIndexedEntries) {
        byKey.resize(entries.size());
        for (uint32_t i = 0; i < byKey.size(); ++i) byKey[i] = i;
        // Stable, so that equal keys keep their order: keys b, a, b sort to the indices 1, 0, 2,
        // and a search for b meets entry 0 first, as a plain scan would.
        std::ranges::stable_sort(byKey, {}, [&entries](uint32_t i) -> std::string_view { return entries[i].first; });
    }
    return Value{Node{Kind::Map, std::move(where), 0, {}, {}, std::move(entries), std::move(byKey)}};
}

Value Value::OfNull(SourceLine where) { return Value{Node{Kind::Null, std::move(where)}}; }

Value::Kind Value::GetKind() const { return Get().kind; }
bool Value::Flag() const { return IsFlag() && Get().number != 0; }
double Value::Number() const { return IsNumber() ? Get().number : 0; }
const std::string& Value::Text() const { return Get().text; }
const std::vector<Value>& Value::Items() const { return Get().items; }
const std::vector<Value::Entry>& Value::Entries() const { return Get().entries; }
const SourceLine& Value::Where() const { return Get().where; }

// The pointer leads into the node, so it holds only while some `Value` still shares that node.
const Value* Value::Find(std::string_view key) const {
    const Node& map = Get();
    if (!map.byKey.empty()) {
        const auto found = std::ranges::lower_bound(
            map.byKey, key, {}, [&map](uint32_t i) -> std::string_view { return map.entries[i].first; });
        return found != map.byKey.end() && map.entries[*found].first == key ? &map.entries[*found].second : nullptr;
    }
    for (const auto& [name, value] : Entries()) {
        if (name == key) return &value;
    }
    return nullptr;
}

Value Value::operator[](std::string_view key) const {
    const Value* found = Find(key);
    return found ? *found : Value{};
}

// A null in `overrides` replaces too. Merging {a: 1, b: {c: 2}} with {b: {d: 3}} gives {a: 1, b:
// {c: 2, d: 3}}: old keys keep their places and new ones follow.
Value Value::MergedWith(const Value& overrides) const {
    if (!IsMap() || !overrides.IsMap()) return overrides;
    std::vector<Entry> merged = Entries();
    // By key, to the first entry so called; the keys live in the two maps, which do not change.
    std::unordered_map<std::string_view, size_t> positions;
    // Runs backwards so that the first of several equal keys is written last and wins.
    for (size_t i = merged.size(); i-- > 0;) positions[Entries()[i].first] = i;
    for (const auto& [key, value] : overrides.Entries()) {
        // `merged.size()` is the index that a new entry is about to take. A key repeated within
        // `overrides` is then found there and merges into its first occurrence.
        const auto [position, added] = positions.try_emplace(key, merged.size());
        if (added) {
            merged.emplace_back(key, value);
        } else {
            merged[position->second].second = merged[position->second].second.MergedWith(value);
        }
    }
    return OfMap(std::move(merged), overrides.Where());
}
