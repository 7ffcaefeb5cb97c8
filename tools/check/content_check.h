#pragma once

#include <map>
#include <string>

/// How often each component and record class is placed in the scenes, the records and the templates that stand alone.
using Census = std::map<std::string, int>;

/// Loads all the content of the current engine. Throws a `ContentError` at the first fault.
Census CheckContent();
