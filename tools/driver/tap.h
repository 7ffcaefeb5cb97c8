#pragma once

#include <string>

#include "engine/core/math.h"

/// The middle, in pixels, of what "Class.field" names on an active component of that class: the object that the field
/// refers to, or else the object of that name below. Throws a `CommandError` when there is none on show.
Vector2 FindTapPoint(const std::string& target);
