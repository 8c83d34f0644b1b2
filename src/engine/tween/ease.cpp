#include "engine/tween/ease.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/math/math.h"

namespace quoits {
namespace {

/// The `In` form of a family of eases; its other two forms follow by mirroring.
using Shape = float (*)(float time);

template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Exponential(float t) {
    return std::exp2(10 * (t - 1));
}

float Circular(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Swinging(float t, float period) {
    return Exponential(t) * std::cos((t - 1) * 2 * kPi / period);
}

float Elastic(float t) {
    return Swinging(t, 0.3F);
}

/// For `InOut`, whose halves run at twice the pace.
float SlowElastic(float t) {
    return Swinging(t, 0.45F);
}

/// Makes the Back eases overshoot by a tenth.
constexpr float kOvershoot = 1.70158F;

float Backing(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Back(float t) {
    return Backing(t, kOvershoot);
}

/// For `InOut`, whose halves are half as high.
float DeepBack(float t) {
    return Backing(t, kOvershoot * 1.525F);
}

/// A fall and three bounces, backwards: each is a parabola around its peak, a quarter as high as the last.
float Bounce(float t) {
    const float x = (1 - t) * 2.75F;
    const auto arc = [x](float peakAt, float halfWidth) {
        return halfWidth * halfWidth - (x - peakAt) * (x - peakAt);
    };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5F, 0.5F);
    return x < 2.5F ? arc(2.25F, 0.25F) : arc(2.625F, 0.125F);
}

struct Family {
    Shape shape;
    Shape inOutShape = shape;
};

/// In the order of `Ease`, which lists each as `In`, `Out`, `InOut`.
constexpr Family kFamilies[] = {{Sine},           {Power<2>},    {Power<3>}, {Power<4>},
                                {Power<5>},       {Exponential}, {Circular}, {Elastic, SlowElastic},
                                {Back, DeepBack}, {Bounce}};

}  // namespace

float Eased(Ease ease, float time) {
    const float t = Clamp01(time);
    if (ease == Ease::Linear || t == 0 || t == 1) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    if (index < 0 || !HasIndex(kFamilies, index / 3)) throw ArgumentOutOfRangeError("ease");
    const Family& family = kFamilies[index / 3];
    if (index % 3 == 0) return family.shape(t);
    if (index % 3 == 1) return 1 - family.shape(1 - t);
    return t < 0.5F ? family.inOutShape(2 * t) / 2 : 1 - family.inOutShape(2 - 2 * t) / 2;
}

}  // namespace quoits
