#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/content/value.h"

/// The values that `$name` can stand for; a later one hides an earlier one.
using Names = std::vector<Value::Entry>;

/// What one scene, template or record brings in, with all that it uses and repeats, counted as it is worked out so
/// that too much is refused before it is made. A shipped world comes to at most 1,300 objects, 2,300 copies, 51,000
/// values and 290 KB of text.
class Budget {
public:
    enum Measure { Objects, Copies, Values, TextBytes, Measures };

    /// Each object once, however many templates it passes through: forty times a world's, and few enough to build.
    static constexpr int64_t MostObjects = 50'000;
    /// Of objects, mesh parts or anything else that repeats make, and of what a field such as a part's `copies` asks
    /// for: forty times a world's.
    static constexpr int64_t MostCopies = 100'000;
    /// Numbers, texts, lists and maps, each once for every place that it takes, also where a name stands for it again:
    /// twenty times a world's, and at some 150 bytes each few enough to hold, so that doubling by `let` stops long
    /// before memory runs out.
    static constexpr int64_t MostValues = 1'000'000;
    /// Of all those texts and keys together, as spelt: thirty times a world's.
    static constexpr int64_t MostTextBytes = 8 << 20;

    /// Throws a `ContentError` once a measure is overspent, naming the outermost `use` or else `at` and `field`.
    void Spend(Measure measure, int64_t amount, const Value& at, std::string_view field) {
        if ((spent[measure] += amount) > Most(measure)) Overspent(measure, at, field);
    }
    /// A fault of the whole plan, told where the author can mend it: at the outermost `use`, if there is one.
    [[noreturn]] void Refuse(const Value& at, std::string_view field, std::string_view problem) const;

    static int64_t Most(Measure measure);

    std::array<int64_t, Measures> spent{};
    /// The outermost `use` written in a file, while what it brings in is worked out.
    const Value* outermostUse = nullptr;

private:
    [[noreturn]] void Overspent(Measure measure, const Value& at, std::string_view field) const;
};

/// Works out `$name`, arithmetic, `let` and `repeat`, as docs/content.md describes them, spending from `budget`. What
/// holds none of those comes back as the same node.
Value Substitute(const Value& value, Names& names, Budget& budget);
/// With a budget of its own.
Value Substitute(const Value& value, Names& names);
