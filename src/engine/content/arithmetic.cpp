/*
 * Works out the number or vector that an expression in content stands for. `Sum` calls `Product`,
 * which calls `Factor`, and each takes what it reads off the front of `rest`; brackets and
 * function arguments lead back to `Sum`. Values travel as an `Operand` of four axes, and
 * `Evaluate` turns the used ones back into a `Value`. A fault throws a `ContentError` with the
 * place and text of the expression.
 */
#include "engine/content/arithmetic.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include <glm/glm.hpp>

namespace {

/// Evaluates one expression by recursive descent.
class Arithmetic {
public:
    // Keeps references to both arguments and a view of the text, so it must not outlive them.
    Arithmetic(const Value& expression, const Names& known) : source(expression), rest(source.Text()), names(known) {}

    Value Evaluate() {
        // This bounds the recursion too, as each bracket or minus sign takes a character.
        if (rest.size() > 400) Fail("is too long");
        const Operand result = Sum();
        // "1 2" ends here: the sum stops after the 1.
        if (Peek() != '\0') Fail("has something left over");
        std::vector<Value> numbers;
        for (int axis = 0; axis < result.size; ++axis) {
            // Division by zero and the root of a negative number are caught here, not where they
            // happen.
            if (!std::isfinite(result.axes[axis])) Fail("is no finite number");
            // Adding 0.0 turns a negative zero into a plain one.
            numbers.push_back(Value::OfNumber(result.axes[axis] + 0.0, {}, source.Where()));
        }
        return result.size == 1 ? numbers[0] : Value::OfList(std::move(numbers), source.Where());
    }

private:
    /// A number fills every axis, so that it combines with a vector of any size.
    struct Operand {
        glm::dvec4 axes;
        int size = 1;
    };

    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(source.Where(), source.Text(), problem);
    }

    char Peek() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        return rest.empty() ? '\0' : rest.front();
    }

    bool Take(char c) {
        if (Peek() != c) return false;
        rest.remove_prefix(1);
        return true;
    }

    // May be empty, and does not skip spaces itself.
    std::string_view Word() {
        size_t length = 0;
        while (length < rest.size() && IsNameCharacter(rest[length])) ++length;
        return std::exchange(rest, rest.substr(length)).substr(0, length);
    }

    Operand Combine(char sign, Operand a, Operand b) const {
        // A number goes with any vector, but a vector of 2 does not go with one of 3.
        if (a.size != b.size && a.size != 1 && b.size != 1) Fail("mixes vectors of different sizes");
        const int size = std::max(a.size, b.size);
        switch (sign) {
            case '+': return {a.axes + b.axes, size};
            case '-': return {a.axes - b.axes, size};
            case '*': return {a.axes * b.axes, size};
            case '/': return {a.axes / b.axes, size};
            // `Call` passes '<' and '>' for min and max. They are no signs that an expression can
            // use.
            case '<': return {glm::min(a.axes, b.axes), size};
            case '>': return {glm::max(a.axes, b.axes), size};
            // The result takes the sign of the divisor: -1 % 3 is 2.
            default: return {glm::mod(a.axes, b.axes), size};
        }
    }

    Operand Chain(std::string_view signs, Operand (Arithmetic::*term)()) {
        Operand result = (this->*term)();
        // Combines from left to right, so 10 - 4 - 3 is 3. At the end of the text `Peek` gives
        // '\0', which is in no list of signs.
        for (char sign = Peek(); signs.find(sign) != signs.npos && Take(sign); sign = Peek()) {
            result = Combine(sign, result, (this->*term)());
        }
        return result;
    }

    Operand Sum() { return Chain("+-", &Arithmetic::Product); }
    Operand Product() { return Chain("*/%", &Arithmetic::Factor); }

    Operand Factor() {
        // Binds tighter than a product and may be repeated, as in --2.
        if (Take('-')) return Combine('*', {glm::dvec4{-1}}, Factor());
        if (Take('$')) return Parameter();
        // Letters go to `Call` before `from_chars` sees them, as it would read "inf" and "nan" as
        // numbers.
        if (Peek() == '(' || std::isalpha(static_cast<unsigned char>(Peek()))) return Call(Word());
        double number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc{}) Fail("is no arithmetic; write ${name} inside a text");
        rest.remove_prefix(end - rest.data());
        return {glm::dvec4{number}};
    }

    Operand Parameter() {
        Value value = LookUp(names, Word(), source);
        if (Take('.')) {
            const size_t axis = std::string_view{"xyzw"}.find(Word());
            // A plain number passes and stays as it is, so $size.y works whether size is a number
            // or a vector.
            if (!value.IsNumber() && axis >= value.Items().size()) Fail("names an axis that is not there");
            // Copies the item first, because the assignment replaces the list that holds it.
            if (value.IsList()) value = Value{value.Items()[axis]};
        }
        // A flag counts as 1 or 0.
        if (value.IsFlag() || value.IsNumber()) return {glm::dvec4{value.IsFlag() ? value.Flag() : value.Number()}};

        Operand vector{{}, static_cast<int>(value.Items().size())};
        if (vector.size < 2 || vector.size > 4) Fail("uses a parameter that is no number or vector");
        for (int axis = 0; axis < vector.size; ++axis) {
            if (!value.Items()[axis].IsNumber()) Fail("uses a list that is no vector");
            vector.axes[axis] = value.Items()[axis].Number();
        }
        return vector;
    }

    /// Plain brackets are a call of the function without a name.
    Operand Call(std::string_view function) {
        if (!Take('(')) Fail("is no arithmetic; write ${name} inside a text");
        Operand result = Sum();
        if (function == "min" || function == "max") {
            while (Take(',')) result = Combine(function == "min" ? '<' : '>', result, Sum());
        } else if (function == "sin" || function == "cos") {
            // Angles are in degrees, and the cosine is the sine 90 degrees on: cos(60) is
            // sin(150), which is 0.5.
            result.axes = glm::sin(glm::radians(result.axes + (function == "cos" ? 90.0 : 0.0)));
        } else if (function == "abs") {
            result.axes = glm::abs(result.axes);
        } else if (function == "floor") {
            result.axes = glm::floor(result.axes);
        } else if (function == "sqrt") {
            result.axes = glm::sqrt(result.axes);
        } else if (!function.empty()) {
            Fail("calls an unknown function");
        }
        // Also stops a second argument where only one is taken, as in abs(1, 2).
        if (!Take(')')) Fail("lacks a closing bracket");
        return result;
    }

    const Value& source;
    std::string_view rest;
    const Names& names;
};

}  // namespace

// The cast matters because `isalnum` is undefined for negative characters.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

const Value& LookUp(const Names& names, std::string_view name, const Value& at) {
    // Searched from the back, so a later entry hides an earlier one of the same name.
    for (auto entry = names.rbegin(); entry != names.rend(); ++entry) {
        if (entry->first == name) return entry->second;
    }
    throw ContentError(at.Where(), "$" + std::string{name}, "is no parameter here");
}

Value Calculate(const Value& expression, const Names& names) { return Arithmetic{expression, names}.Evaluate(); }
