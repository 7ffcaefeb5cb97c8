#pragma once

#include "engine/content/value.h"

class Simulation;

/// The answer to `state`.
Value DescribeState(const Simulation& game);
