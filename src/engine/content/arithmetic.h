#pragma once

#include <string_view>

#include "engine/content/substitution.h"

bool IsNameCharacter(char c);
/// What `$name` stands for. An unknown name is an error at the place of `at`.
const Value& LookUp(const Names& names, std::string_view name, const Value& at);

/// The number or vector that a text such as "$size.y / 2 + 1" comes to.
Value Calculate(const Value& expression, const Names& names);
