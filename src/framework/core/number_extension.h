#pragma once

#include <cmath>
#include <cstdint>

namespace NumberExtension {

/// Both ends included.
inline bool InRange(float value, float min, float max) { return min <= value && value <= max; }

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
