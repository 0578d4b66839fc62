#pragma once
// Easing curves: progress t in [0, 1] to eased progress, 0 at t = 0 and 1 at
// t = 1 (Back, Elastic and Bounce leave [0, 1] in between). Each family is
// defined by its In curve; Out is its mirror (1 - In(1 - t)) and InOut runs In
// over the first half and Out over the second.

namespace tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The ease of a tween that was given none.
constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace tween
