#pragma once

enum class Ease {
    Unset,  ///< The default, which is `OutQuad`.
    Linear,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutBack,
    InOutBack,
};

/// Maps 0..1 to progress, which is 0 and 1 at the ends and may overshoot between them.
float Evaluate(Ease ease, float t);
