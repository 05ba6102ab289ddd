#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::anim {
namespace {

constexpr double BACK = 1.70158;
constexpr double BACK_IN_OUT = BACK * 1.525;
constexpr double ELASTIC_PERIOD = 0.3;
constexpr double ELASTIC_PERIOD_IN_OUT = 0.45;

// The "in" form of each family; the out and in-out forms mirror it.
double quadIn(double t, double) { return t * t; }
double cubicIn(double t, double) { return t * t * t; }
double backIn(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
double circIn(double t, double) { return 1 - std::sqrt(1 - t * t); }
double elasticIn(double t, double period) {
    const double shift = period / 4;
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * std::numbers::pi / period);
}
double bounceOut(double t) {
    // Four parabolic arcs landing at 1, each lower than the one before.
    constexpr double k = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return k * t * t;
    const auto arc = [t](double centre, double floor) {
        const double u = t - centre / d;
        return k * u * u + floor;
    };
    if (t < 2 / d) return arc(1.5, 0.75);
    if (t < 2.5 / d) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}
double bounceIn(double t, double) { return 1 - bounceOut(1 - t); }

using InCurve = double (*)(double, double);

double out(InCurve in, double t, double parameter) { return 1 - in(1 - t, parameter); }
double inOut(InCurve in, double t, double parameter) {
    return t < 0.5 ? in(2 * t, parameter) / 2 : 1 - in(2 - 2 * t, parameter) / 2;
}

enum class Form { In, Out, InOut };

struct Shape {
    InCurve in;
    Form form;
    double parameter;
};

// Indexed by Ease, after Linear.
constexpr Shape SHAPES[] = {
    {quadIn, Form::In, 0},
    {quadIn, Form::Out, 0},
    {quadIn, Form::InOut, 0},
    {cubicIn, Form::In, 0},
    {cubicIn, Form::Out, 0},
    {cubicIn, Form::InOut, 0},
    {backIn, Form::In, BACK},
    {backIn, Form::Out, BACK},
    {backIn, Form::InOut, BACK_IN_OUT},
    {bounceIn, Form::In, 0},
    {bounceIn, Form::Out, 0},
    {bounceIn, Form::InOut, 0},
    {circIn, Form::In, 0},
    {circIn, Form::Out, 0},
    {circIn, Form::InOut, 0},
    {elasticIn, Form::In, ELASTIC_PERIOD},
    {elasticIn, Form::Out, ELASTIC_PERIOD},
    {elasticIn, Form::InOut, ELASTIC_PERIOD_IN_OUT},
};

}  // namespace

double ease(Ease curve, double progress) {
    if (!(progress > 0)) return 0;
    if (progress >= 1) return 1;
    if (curve == Ease::Linear) return progress;
    const Shape& shape = SHAPES[static_cast<int>(curve) - 1];
    switch (shape.form) {
        case Form::In:
            return shape.in(progress, shape.parameter);
        case Form::Out:
            return out(shape.in, progress, shape.parameter);
        case Form::InOut:
            return inOut(shape.in, progress, shape.parameter);
    }
    return progress;
}

}  // namespace engine::anim
