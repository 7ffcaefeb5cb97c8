#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace NumberExtension {

/// Both ends included.
inline bool InRange(float value, float min, float max) { return min <= value && value <= max; }

/// Stops at the ends of the type's range, for counts that may come from a damaged save.
inline int SaturatingAdd(int count, int added) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + added, Limits::min(), Limits::max()));
}

/// Mebibytes, rounded up.
inline int GetMbSize(int64_t byteSize) { return static_cast<int>(std::ceil(static_cast<float>(byteSize) / 1048576)); }

/// 1 when the shorter turn to the other angle is counter-clockwise, -1 when it is clockwise, 0 when there is none.
inline int CompareAngle(float sourceAngle, float otherAngle) {
    float turn = otherAngle - sourceAngle;
    if (turn < -180) turn += 360;
    if (turn > 180) turn -= 360;
    return (turn > 0) - (turn < 0);
}

}  // namespace NumberExtension
