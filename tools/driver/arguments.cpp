/*
 * Turns one command line into checked values: Word takes the next blank-separated word, the other
 * readers build on it, and input that does not fit leaves as a CommandError.
 */
#include "driver/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

bool Arguments::HasMore() { return !(words >> std::ws).eof(); }

std::string Arguments::Word(std::string_view what) {
    std::string word;
    if (!(words >> word)) throw CommandError(fmt::format("expected {}", what));
    return word;
}

double Arguments::Number(std::string_view what, double min, double max) {
    const std::string word = Word(what);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must parse, so 12x fails. The range test is negated so that nan, which
    // from_chars accepts, fails as well.
    if (error != std::errc{} || end != word.data() + word.size() || !(number >= min && number <= max)) {
        throw CommandError(fmt::format("expected {} from {} to {}, not {}", what, min, max, word));
    }
    return number;
}

int Arguments::Whole(std::string_view what, int min, int max) {
    const double number = Number(what, min, max);
    // Number has already kept the value between two ints, so the cast cannot overflow; 1e3 passes
    // as 1000 and 2.5 does not.
    if (number != std::floor(number)) throw CommandError(fmt::format("expected {} as a whole number", what));
    return static_cast<int>(number);
}

size_t Arguments::Choice(const std::vector<std::string_view>& choices) {
    const std::string what = fmt::to_string(fmt::join(choices, "|"));
    const auto found = std::ranges::find(choices, Word(what));
    if (found == choices.end()) throw CommandError("expected " + what);
    return found - choices.begin();
}

void Arguments::End() {
    if (HasMore()) throw CommandError("unexpected " + Word(""));
}
