#pragma once

#include "engine/render/flat_renderers.h"

namespace LumoExtension::LineRendererExtension {

inline std::vector<Vector3> GetPoints(const LineRenderer& line) { return line.Positions(); }
inline std::vector<Vector3> ListPosition(const LineRenderer& line) { return GetPoints(line); }

}  // namespace LumoExtension::LineRendererExtension
