/*
 * Replaces names and arithmetic in a value, and expands `let` and `repeat`. `SubstituteWithin`
 * descends by the kind of value, with `names` as a stack: a map or a repeat adds names for what
 * lies within it and takes them off afterwards. A value in which nothing changed is returned as
 * itself, which keeps the identity by which `ResourceStore` finds what it has made in place. The
 * budget is spent on the way, so that too large a result is refused while it is still growing.
 */
#include "engine/content/substitution.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/content/arithmetic.h"

namespace {

/// Of one repeat: a row far longer than any level needs.
constexpr int MostRepeats = 10'000;

Value SubstituteWithin(const Value& value, Names& names, Budget& budget);

/// Every node once for each place that it takes, so that a value that a name brings in twice counts twice.
void SpendOn(const Value& value, Budget& budget, const Value& at, std::string_view field) {
    budget.Spend(Budget::Values, 1, at, field);
    budget.Spend(Budget::TextBytes, static_cast<int64_t>(value.Text().size()), at, field);
    for (const Value& item : value.Items()) SpendOn(item, budget, at, field);
    for (const auto& [key, item] : value.Entries()) {
        budget.Spend(Budget::TextBytes, static_cast<int64_t>(key.size()), at, field);
        SpendOn(item, budget, at, field);
    }
}

Value Interpolate(const Value& value, const Names& names) {
    std::string result;
    for (std::string_view rest = value.Text(); !rest.empty();) {
        const size_t close = rest.starts_with("${") ? rest.find('}') : rest.npos;
        // "$$" gives one "$", and a "${" that is never closed stays as text. With n as "x",
        // "a$$b${n}" becomes "a$bx".
        if (close == rest.npos) {
            result += rest.front();
            rest.remove_prefix(rest.starts_with("$$") ? 2 : 1);
        } else {
            result += LookUp(names, rest.substr(2, close - 2), value).Text();
            rest.remove_prefix(close + 1);
        }
    }
    return Value::OfText(std::move(result), value.Where());
}

Value SubstituteText(const Value& value, const Names& names) {
    const std::string_view text = value.Text();
    if (text.find('$') == text.npos) return value;
    // Tested before arithmetic, as braces always make text. "$n" alone gives the value itself,
    // even a map or list, while "${n}" gives its text.
    if (text.find("${") != text.npos || text.find("$$") != text.npos) return Interpolate(value, names);
    if (text[0] == '$' && std::all_of(text.begin() + 1, text.end(), IsNameCharacter)) {
        return LookUp(names, text.substr(1), value);
    }
    return Calculate(value, names);
}

Value SubstituteMap(const Value& map, Names& names, Budget& budget, bool repeated) {
    budget.Spend(Budget::Values, 1, map, "");
    const size_t outerNames = names.size();
    const Value let = map["let"];
    // Each name can use those before it in `let`, and the other entries can use them all, wherever
    // `let` stands in the map.
    for (const auto& [name, value] : let.Entries()) names.emplace_back(name, SubstituteWithin(value, names, budget));

    std::vector<Value::Entry> entries;
    bool changed = repeated || !let.IsNull();
    for (const auto& [key, value] : map.Entries()) {
        // Outside a list, `repeat` is a key like any other.
        if (key == "let" || (repeated && key == "repeat")) continue;
        budget.Spend(Budget::TextBytes, static_cast<int64_t>(key.size()), map, "");
        // `|=` evaluates its right side even once `changed` is true, which `||` would not, so no
        // entry is skipped.
        changed |=
            entries.emplace_back(key, SubstituteWithin(value, names, budget)).second.Identity() != value.Identity();
    }
    names.resize(outerNames);
    return changed ? Value::OfMap(std::move(entries), map.Where()) : map;
}

int RepeatCount(const Value& repeat, Names& names, Budget& budget) {
    const Value count = SubstituteWithin(repeat, names, budget);
    // A flag makes one copy or none, so `repeat` can serve as a condition.
    if (count.IsFlag()) return count.Flag();
    // Arithmetic may leave a whole count a hair off.
    const double rounded = std::round(count.Number());
    // 2.9999999 counts as 3, while 2.5 is refused, as is anything that is no number.
    if (!count.IsNumber() || std::abs(count.Number() - rounded) > 1e-6 || rounded < 0 || rounded > MostRepeats) {
        throw ContentError(repeat.Where(), "repeat", fmt::format("expected a whole count from 0 to {}", MostRepeats));
    }
    budget.Spend(Budget::Copies, static_cast<int64_t>(rounded), repeat, "repeat");
    return static_cast<int>(rounded);
}

Value SubstituteList(const Value& list, Names& names, Budget& budget) {
    budget.Spend(Budget::Values, 1, list, "");
    std::vector<Value> items;
    bool changed = false;
    for (const Value& item : list.Items()) {
        const Value* repeat = item.Find("repeat");
        if (!repeat) {
            changed |= items.emplace_back(SubstituteWithin(item, names, budget)).Identity() != item.Identity();
            continue;
        }
        changed = true;
        // The count is worked out once, before `i` is added, so it can use the `i` of an enclosing
        // repeat but not its own, nor the item's `let`. A count of 3 gives `i` as 0, 1 and 2; a
        // count of 0 drops the item.
        for (int i = 0, count = RepeatCount(*repeat, names, budget); i < count; ++i) {
            names.emplace_back("i", Value::OfNumber(i, {}, repeat->Where()));
            items.push_back(SubstituteMap(item, names, budget, true));
            names.pop_back();
        }
    }
    return changed ? Value::OfList(std::move(items), list.Where()) : list;
}

Value SubstituteWithin(const Value& value, Names& names, Budget& budget) {
    if (value.IsList()) return SubstituteList(value, names, budget);
    if (value.IsMap()) return SubstituteMap(value, names, budget, false);
    const Value result = value.IsText() ? SubstituteText(value, names) : value;
    // A name may have brought in a whole map or list, so the result is paid for in full, and an
    // error then names the text that brought it in.
    SpendOn(result, budget, value, result.Identity() == value.Identity() ? "" : value.Text());
    return result;
}

}  // namespace

// The figures stand in the order of `Measure`, like the units in `Overspent`.
int64_t Budget::Most(Measure measure) {
    static constexpr std::array<int64_t, Measures> most{MostObjects, MostCopies, MostValues, MostTextBytes};
    return most[measure];
}

void Budget::Refuse(const Value& at, std::string_view field, std::string_view problem) const {
    if (outermostUse) throw ContentError(outermostUse->Where(), "use", problem);
    throw ContentError(at.Where(), field, problem);
}

void Budget::Overspent(Measure measure, const Value& at, std::string_view field) const {
    static constexpr std::array<std::string_view, Measures> units{"objects", "copies", "values", "bytes of text"};
    Refuse(at, field, fmt::format("with what comes before it, makes more than {} {}", Most(measure), units[measure]));
}

Value Substitute(const Value& value, Names& names, Budget& budget) { return SubstituteWithin(value, names, budget); }

Value Substitute(const Value& value, Names& names) {
    // Each call starts with nothing spent, so the limits apply to this value alone.
    Budget budget;
    return Substitute(value, names, budget);
}
