#pragma once

namespace DrawStats {

/// Of the frame drawn last, the canvas included.
int DrawCalls();
/// Of the frame drawn last: whether the shadows of what stands still were drawn anew.
bool DrewStillShadows();
void Reset();
void MarkStillShadowsDrawn();

}  // namespace DrawStats
