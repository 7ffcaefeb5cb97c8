#pragma once

namespace DrawStats {

/// Of the frame drawn last, the canvas included.
int DrawCalls();
void Reset();

}  // namespace DrawStats
