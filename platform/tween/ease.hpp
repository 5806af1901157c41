#pragma once
// Easing curves: stateless maps from linear progress to eased progress.

namespace engine {

// Shape of a tween's progress over time (transition x direction).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for linear progress t (clamped to 0..1); every curve maps 0 to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
