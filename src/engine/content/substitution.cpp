#include "engine/content/substitution.h"

#include <algorithm>
#include <cmath>

#include "engine/content/arithmetic.h"

namespace {

constexpr int MostRepeats = 10'000;
/// Of all the repeats of one substitution together, however they nest.
constexpr int MostCopies = 100'000;

/// The copies that repeats have made so far.
struct Budget {
    int copies = 0;
};

Value SubstituteWithin(const Value& value, Names& names, Budget& budget);

Value Interpolate(const Value& value, const Names& names) {
    std::string result;
    for (std::string_view rest = value.Text(); !rest.empty();) {
        const size_t close = rest.starts_with("${") ? rest.find('}') : rest.npos;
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
    if (text.find("${") != text.npos || text.find("$$") != text.npos) return Interpolate(value, names);
    if (text[0] == '$' && std::all_of(text.begin() + 1, text.end(), IsNameCharacter)) {
        return LookUp(names, text.substr(1), value);
    }
    return Calculate(value, names);
}

Value SubstituteMap(const Value& map, Names& names, Budget& budget, bool repeated) {
    const size_t outerNames = names.size();
    const Value let = map["let"];
    for (const auto& [name, value] : let.Entries()) names.emplace_back(name, SubstituteWithin(value, names, budget));

    std::vector<Value::Entry> entries;
    bool changed = repeated || !let.IsNull();
    for (const auto& [key, value] : map.Entries()) {
        if (key == "let" || (repeated && key == "repeat")) continue;
        changed |=
            entries.emplace_back(key, SubstituteWithin(value, names, budget)).second.Identity() != value.Identity();
    }
    names.resize(outerNames);
    return changed ? Value::OfMap(std::move(entries), map.Where()) : map;
}

int RepeatCount(const Value& repeat, Names& names, Budget& budget) {
    const Value count = SubstituteWithin(repeat, names, budget);
    if (count.IsFlag()) return count.Flag();
    // Arithmetic may leave a whole count a hair off.
    const double rounded = std::round(count.Number());
    if (!count.IsNumber() || std::abs(count.Number() - rounded) > 1e-6 || rounded < 0 || rounded > MostRepeats) {
        throw ContentError(repeat.Where(), "repeat", "expected a whole count from 0 to 10000");
    }
    budget.copies += static_cast<int>(rounded);
    if (budget.copies > MostCopies) {
        throw ContentError(repeat.Where(), "repeat", "with the repeats around it, makes more than 100000 copies");
    }
    return static_cast<int>(rounded);
}

Value SubstituteList(const Value& list, Names& names, Budget& budget) {
    std::vector<Value> items;
    bool changed = false;
    for (const Value& item : list.Items()) {
        const Value* repeat = item.Find("repeat");
        if (!repeat) {
            changed |= items.emplace_back(SubstituteWithin(item, names, budget)).Identity() != item.Identity();
            continue;
        }
        changed = true;
        for (int i = 0, count = RepeatCount(*repeat, names, budget); i < count; ++i) {
            names.emplace_back("i", Value::OfNumber(i, {}, repeat->Where()));
            items.push_back(SubstituteMap(item, names, budget, true));
            names.pop_back();
        }
    }
    return changed ? Value::OfList(std::move(items), list.Where()) : list;
}

Value SubstituteWithin(const Value& value, Names& names, Budget& budget) {
    if (value.IsText()) return SubstituteText(value, names);
    if (value.IsList()) return SubstituteList(value, names, budget);
    return value.IsMap() ? SubstituteMap(value, names, budget, false) : value;
}

}  // namespace

Value Substitute(const Value& value, Names& names) {
    Budget budget;
    return SubstituteWithin(value, names, budget);
}
