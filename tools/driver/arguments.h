#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A command that cannot be carried out; the driver answers with the reason and goes on.
class CommandError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The words of one command line, taken from the left. Taking a word that is missing or faulty throws a `CommandError`.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words(line) {}

    bool HasMore();
    std::string Word(std::string_view what);
    double Number(std::string_view what, double min, double max);
    int Whole(std::string_view what, int min, int max);
    /// The index of the word among the choices.
    size_t Choice(const std::vector<std::string_view>& choices);
    /// Call after the last word, before acting.
    void End();

private:
    std::istringstream words;
};
