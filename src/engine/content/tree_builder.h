#pragma once

#include <optional>
#include <vector>

#include "engine/content/value.h"

/// Assembles a `Value` from a parser's events. In a map, the values added alternate between keys and what they hold.
class TreeBuilder {
public:
    static constexpr size_t DeepestNesting = 64;

    /// False when that would nest too deep.
    bool Open(bool isMap, SourceLine where = {}) {
        open.push_back({isMap, std::move(where)});
        return open.size() <= DeepestNesting;
    }

    Value Close() {
        Container closed = std::move(open.back());
        open.pop_back();
        const Value value = closed.isMap ? Value::OfMap(std::move(closed.entries), closed.where)
                                         : Value::OfList(std::move(closed.items), closed.where);
        Add(value);
        return value;
    }

    void Add(const Value& value) {
        if (open.empty()) {
            result = value;
            return;
        }
        Container& top = open.back();
        if (!top.isMap) {
            top.items.push_back(value);
        } else if (top.key) {
            top.entries.emplace_back(*std::exchange(top.key, std::nullopt), value);
        } else {
            top.key = value.Text();
        }
    }

    Value result;

private:
    struct Container {
        bool isMap;
        SourceLine where;
        std::optional<std::string> key;
        std::vector<Value> items;
        std::vector<Value::Entry> entries;
    };

    std::vector<Container> open;
};
