/*
 * Computes easing curves from a few ease-in shapes, which `Out` and `InOut` mirror into the other
 * variants.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace {

float Sine(float t) { return 1 - std::cos(t * Math::Pi / 2); }
float Quad(float t) { return t * t; }
// Dips below 0 early on, about -0.088 at 0.5, so `Out` overshoots to 1.088 there.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Two half-size copies, the second mirrored: `Quad` at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
    // Makes the ends exact, free of rounding.
    if (t <= 0 || t >= 1) return Math::Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::Unset:
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
    }
    return t;
}
