#pragma once

/// How full a bar is. One whose total is 0 is empty.
inline float FillShare(float part, float total) { return total > 0 ? part / total : 0; }
