#pragma once

#include <string>

#include "engine/content/value.h"

class Simulation;

/// Carries out one line of docs/driver.md and gives its answer, which holds "error" when the command failed.
Value Execute(Simulation& game, const std::string& line);
