#pragma once

class QuadBatch;
struct View;

/// Gathers the `Markers` and draws them over the picture, if they are visible.
void DrawMarkerLayer(QuadBatch& batch, const View& view);
