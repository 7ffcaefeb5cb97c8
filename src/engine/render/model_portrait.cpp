/*
 * Paints a model as a square bitmap, finding the framing itself when no span is given. Paint
 * settles the framing once and keeps it, so that later sizes share it. Take photographs the model
 * for the final picture and for the trials alike, and Tighten narrows a framing to the pixels that
 * a trial covers.
 */
#include "engine/render/model_portrait.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/render/atlas.h"
#include "engine/render/view.h"
#include "engine/render/world_renderer.h"

namespace {
constexpr float WidestSpan = 12;  ///< Metres in which a model is looked for.
constexpr int TrialSide = 128;
}  // namespace

void ModelPortrait::Describe(Fields<ModelPortrait>& fields) {
    fields.Add("model", &ModelPortrait::model).Required();
    fields.Add("angles", &ModelPortrait::angles);
    fields.Add("span", &ModelPortrait::span).Positive();
    fields.Add("center", &ModelPortrait::center);
}

Bitmap ModelPortrait::Paint(int side) const {
    // The second pass measures finer: a trial pixel is 12 / 128 = 0.094 m at first, and less once
    // the first pass has closed in.
    if (!framing) framing = span ? Framing{center, *span} : Tighten(Tighten({center, WidestSpan}));
    return Take(*framing, side);
}

Bitmap ModelPortrait::Take(Framing shot, int side) const {
    Atmosphere studio;
    studio.sunAngles = {35, angles.y + 30};
    studio.fogStart = 2 * View::ShadowReach;
    studio.fogEnd = 2 * studio.fogStart;
    const View view{shot.center, Math::Euler(angles.x, angles.y, 0), shot.span, side, studio};
    return Subsystem<WorldRenderer>().Photograph(model.Prototype(), view);
}

ModelPortrait::Framing ModelPortrait::Tighten(Framing wide) const {
    const Bitmap trial = Take(wide, TrialSide);
    Vector2 low{TrialSide}, high;
    for (int i = 0; i < TrialSide * TrialSide; ++i) {
        if (trial.pixels[i].a == 0) continue;
        const Vector2 pixel{i % TrialSide, i / TrialSide};
        low = glm::min(low, pixel);
        high = glm::max(high, pixel + 1.0f);
    }
    // A covered pixel raises high.x to at least 1. Going on with an empty trial would give a
    // negative span, from 0 - 128 + 6 pixels.
    if (high.x == 0) return wide;

    constexpr float Margin = 3;  // pixels; also makes room for details too small to show in the trial
    const float metresPerPixel = wide.span / TrialSide;
    // Columns 40 to 99 give low 40 and high 100, so the middle lies (140 - 128) / 2 = 6 pixels off
    // centre.
    const Vector2 offset = (low + high - float{TrialSide}) / 2.0f * metresPerPixel;
    return {wide.center + Math::Euler(angles.x, angles.y, 0) * Vector3{offset, 0},
            (std::max(high.x - low.x, high.y - low.y) + 2 * Margin) * metresPerPixel};
}
