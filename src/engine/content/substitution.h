#pragma once

#include <vector>

#include "engine/content/value.h"

/// The values that `$name` can stand for; a later one hides an earlier one.
using Names = std::vector<Value::Entry>;

/// Works out `$name`, arithmetic, `let` and `repeat`, as docs/content.md describes them. What holds none of those
/// comes back as the same node.
Value Substitute(const Value& value, Names& names);
