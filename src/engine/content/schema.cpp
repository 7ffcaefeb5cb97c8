/*
 * Carries values between content and objects by the descriptions that classes give of themselves.
 * `ReadFields` writes members through each field's `locate` and `read` and holds the given values
 * to their limits; `CheckRules` then judges the object as a whole. A loader that links objects
 * calls the two itself, with its own work in between. The first fault throws, so an object may be
 * left partly filled.
 */
#include "engine/content/schema.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/reader.h"

Field& Field::Required() {
    required = true;
    return *this;
}

// `ReadFields` tests for emptiness only among required fields, so this sets both.
Field& Field::NotEmpty() {
    notEmpty = true;
    return Required();
}

Field& Field::AllowsNone() {
    allowsNone = true;
    return *this;
}

Field& Field::AtLeast(double least) {
    min = least;
    return *this;
}

Field& Field::AtMost(double most) {
    max = most;
    return *this;
}

Field& Field::MakesCopies() {
    makesCopies = true;
    return *this;
}

Field& Field::Mark(std::any note) {
    mark = std::move(note);
    return *this;
}

void Field::CheckLimits(const Reader& reader, const Value& value) const {
    for (const Value& item : value.Items()) {
        if ((required || (refersByList && !allowsNone)) && item.IsNull()) reader.Fail(item, "may not hold none");
        CheckLimits(reader, item);
    }
    if (!value.IsNumber()) return;
    // Compared as stored, so that a bound written as a float admits the same number written in content.
    const auto number = static_cast<float>(value.Number());
    // Refused only if out of bounds both as written and as a float. A least of 0.1f is slightly
    // above 0.1, which passes by its float; a most of 0.1 as a double is slightly below the float
    // of 0.1, which passes as written.
    if (value.Number() < min && number < min) {
        const bool positive = min == std::numeric_limits<float>::min();
        reader.Fail(value, positive ? "must be positive" : fmt::format("must be at least {:g}", min));
    }
    if (value.Number() > max && number > max) reader.Fail(value, fmt::format("must be at most {:g}", max));
}

void Schema::Read(Reader& reader, const Value& map, void* object) const {
    ReadFields(reader, map, object);
    CheckRules(reader, map, object);
}

void Schema::ReadFields(Reader& reader, const Value& map, void* object, std::string_view loadersKey) const {
    if (!map.IsMap() && !map.IsNull()) reader.Fail(map, "expected a map of fields");
    for (const auto& [key, value] : map.Entries()) {
        const Reader::InField in(reader, key);
        if (const Field* field = FindField(key)) {
            field->read(reader, value, field->locate(object));
            field->CheckLimits(reader, value);
        } else if (reader.IsContent() && (key.empty() || key != loadersKey)) {
            // `loadersKey` is empty by default, so without the test for an empty key, such a key
            // in content would pass as the loader's own.
            reader.Fail(value, "unknown field");
        }
    }
    for (const Field& field : fields) {
        if (!field.required) continue;
        const Reader::InField in(reader, field.name);
        const Value given = map[field.name];
        if (given.IsNull()) reader.Fail(map, "is required");
        if (field.notEmpty && given.Items().empty() && given.Entries().empty() && given.Text().empty()) {
            reader.Fail(given, "may not be empty");
        }
    }
}

void Schema::CheckRules(Reader& reader, const Value& map, void* object) const {
    for (const Rule& rule : rules) {
        // Rules see the object, not the map, so they also judge members that content left at their
        // defaults.
        const std::string problem = rule.problem(object);
        if (problem.empty()) continue;
        const Reader::InField in(reader, rule.field);
        const Value* given = map.Find(rule.field);
        reader.Fail(given ? *given : map, problem);
    }
}

Value Schema::Write(const void* object) const {
    std::vector<Value::Entry> entries;
    for (const Field& field : fields) {
        // `locate` takes no const object, hence the cast; `write` gets the member as const.
        entries.emplace_back(field.name, field.write(field.locate(const_cast<void*>(object))));
    }
    return Value::OfMap(std::move(entries));
}

int64_t Schema::CopiesIn(const Value& map) const {
    int64_t copies = 0;
    for (const Field& field : fields) {
        if (!field.makesCopies && !field.copiesWithin) continue;
        const Value* given = map.Find(field.name);
        if (!given) continue;
        // Up to the bound that reading holds it to, beyond which it is refused anyway.
        const double most = std::min(field.max, static_cast<double>(std::numeric_limits<int>::max()));
        // With a maximum of 3, a count of 5 adds 3 and one of 2.7 adds 2. The bound also keeps the
        // number within what the cast to an integer can hold.
        if (field.makesCopies && given->Number() > 0) copies += static_cast<int64_t>(std::min(given->Number(), most));
        if (field.copiesWithin) copies += field.copiesWithin(*given);
    }
    return copies;
}

const Field* Schema::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const Schema::Operation* Schema::FindOperation(std::string_view name) const {
    const auto found = std::ranges::find(operations, name, &Operation::name);
    return found == operations.end() ? nullptr : &*found;
}

// Each copy turns the object into its base part and then calls the original. The lambdas refer to
// the fields, operations and rules inside `base`, so it must outlive this schema and gain no more
// of them, as a growing vector moves its elements.
void Schema::Include(const Schema& base, void* (*toBase)(void*)) {
    for (const Field& field : base.fields) {
        fields.emplace_back(field).locate = [&field, toBase](void* object) { return field.locate(toBase(object)); };
    }
    for (const Operation& operation : base.operations) {
        operations.emplace_back(operation).bind = [&operation, toBase](void* object, Reader& reader,
                                                                       const Value& given) {
            return operation.bind(toBase(object), reader, given);
        };
    }
    for (const Rule& rule : base.rules) {
        rules.emplace_back(rule).problem = [&rule, toBase](void* object) { return rule.problem(toBase(object)); };
    }
}
