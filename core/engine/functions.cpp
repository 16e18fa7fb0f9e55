// The scientific function keys. The library functions work in double precision; the stack
// arithmetic around them stays extended.

#include <cmath>
#include <cstdint>

#include "core/engine/abacord.h"
#include "core/terms/keys.h"
#include "core/terms/messages.h"

namespace {

// Limits of the arguments, decimal constants held as their double values, so that a typed
// limit compares equal to them.
constexpr long double InverseLimit = static_cast<long double>(1.000000001);
constexpr long double ExpLimit = static_cast<long double>(227.95592);
constexpr long double PowerLimit = 99;
constexpr long double FactorialLimit = 69;
constexpr long double WholeTolerance = static_cast<long double>(-1e-07);

double Circular(unsigned char Key, double a) {
    switch (Key) {
        case KeyCode::Sin: return std::sin(a);
        case KeyCode::Cos: return std::cos(a);
        default: return std::tan(a);
    }
}

double Hyperbolic(unsigned char Key, double a) {
    switch (Key) {
        case KeyCode::Sin: return std::sinh(a);
        case KeyCode::Cos: return std::cosh(a);
        default: return std::tanh(a);
    }
}

double Inverse(unsigned char Key, double x) {
    switch (Key) {
        case KeyCode::Sin: return std::asin(x);
        case KeyCode::Cos: return std::acos(x);
        default: return std::atan(x);
    }
}

// n! for a whole n of any size. The product becomes infinite in extended precision at
// 1755 and then stays so, which bounds the loop whatever n is.
long double FactorialOf(double n) {
    long double t = 1;
    for (int64_t d = 1; d <= n && !std::isinf(t); ++d) t = t * d;
    return t;
}

double AngleToRadians(TAbacord& calc, long double x) {
    switch (Mode) {
        case DEG: return calc.ToRad(static_cast<double>(x));
        case HMS: return calc.ToHourRad(static_cast<double>(x));
        default: return static_cast<double>(x);
    }
}

double RadiansToAngle(TAbacord& calc, double r) {
    switch (Mode) {
        case DEG: return calc.ToHour(r);
        case HMS: return calc.HourToHMS(calc.ToHour(r));
        default: return r;
    }
}

}  // namespace

void TAbacord::Trig(unsigned char Key) {
    panel.ShowIndicator(Indicator::Hyperbolic, " ");
    TakeEntry();
    PushEntry();
    if (shf == 0) {
        const double a = AngleToRadians(*this, stack.X);
        stack.X = hyp == 0 ? Circular(Key, a) : Hyperbolic(Key, a);
        OneOperandFinish();
        hyp = 0;
        return;
    }
    // A pending entry stays open after either message; HYP goes off, as its blanked label says.
    if (hyp != 0) {
        ShowMessage(panel, MessageName::HyperbolicInverse);
        hyp = 0;
        return;
    }
    if (Key != KeyCode::Tan && !(stack.X > -InverseLimit && stack.X < InverseLimit)) {
        ShowMessage(panel, MessageName::InverseRange);
        return;
    }
    stack.X = RadiansToAngle(*this, Inverse(Key, static_cast<double>(stack.X)));
    Shift();
    OneOperandFinish();
    hyp = 0;
}

void TAbacord::Logarithm(unsigned char Key) {
    const bool common = Key == KeyCode::Log;
    TakeEntry();
    if (shf == 0 && stack.X <= 0) {
        ShowMessage(panel, common ? MessageName::Log10NotPositive : MessageName::LnNotPositive);
        LastKey = ON;
        return;
    }
    PushEntry();
    const double x = static_cast<double>(stack.X);
    if (shf == 0) {
        stack.X = common ? std::log10(x) : std::log(x);
        OneOperandFinish();
        return;
    }
    Shift();
    if (common ? stack.X < PowerLimit : stack.X < ExpLimit) {
        stack.X = common ? std::pow(10.0, x) : std::exp(x);
        OneOperandFinish();
    } else {
        Error(ErrorCause::Overflow);
    }
}

void TAbacord::Reciprocal() {
    TakeEntry();
    if (stack.X == 0 || std::isnan(stack.X)) {
        Error(stack.X == 0 ? ErrorCause::DivisionByZero : ErrorCause::NoRealResult);
        return;
    }
    PushEntry();
    stack.X = 1 / stack.X;
    OneOperandFinish();
}

void TAbacord::PercentKey() {
    TakeEntry();
    PushEntry();
    if (shf == 0) {
        stack.X = (stack.X / 100) * stack.Z;
        TwoOperandFinish();
        return;
    }
    // For Z = 0 the logarithm is minus infinity, so only a negative X reaches the limit and 0
    // to the power 0 or more is computed; for Z < 0 it is not a number, never at the limit,
    // and a fractional X gives no value, which ends in Error.
    if (std::log10(static_cast<double>(stack.Z)) * stack.X >= PowerLimit) {
        Shift();
        Error(ErrorCause::Overflow);
        return;
    }
    stack.X = std::pow(static_cast<double>(stack.Z), static_cast<double>(stack.X));
    stackDown();
    Shift();
    SetDisplay(static_cast<double>(stack.X));
    LastKey = ON;
    IsOperator = 0;
}

void TAbacord::FactorialKey() {
    if (shf != 0) {  // pi: a pending entry is dropped unread
        stackUp();
        stack.X = PI;
        OneOperandFinish();
        Shift();
        return;
    }
    if (LastKey == OFF) {
        ConvertToDouble(stack.X);
        if (stack.X > FactorialLimit) {
            Error(ErrorCause::Overflow);
            return;
        }
        stackUp();
    }
    if (std::floor(static_cast<double>(stack.X)) - stack.X < WholeTolerance) {
        ShowMessage(panel, MessageName::FactorialNotWhole);
        Error(ErrorCause::FactorialNotWhole);
        return;
    }
    // An infinite value, or one that is not a number, can come in by paste.
    if (stack.X > FactorialLimit || !std::isfinite(stack.X)) {
        Error(std::isnan(stack.X) ? ErrorCause::NoRealResult : ErrorCause::Overflow);
        return;
    }
    stack.X = FactorialOf(std::fabs(static_cast<double>(stack.X)));
    OneOperandFinish();
}

void TAbacord::HourKey() {
    TakeEntry();
    PushEntry();
    if (shf == 0) {
        stack.X = HMSToHour(static_cast<double>(stack.X));
        OneOperandFinish();
        return;
    }
    stack.X = HourToHMS(static_cast<double>(stack.X));
    OneOperandFinish();
    Shift();
}

void TAbacord::RadianKey() {
    TakeEntry();
    PushEntry();
    if (shf == 0) {
        stack.X = ToRad(static_cast<double>(stack.X));
        OneOperandFinish();
        return;
    }
    stack.X = ToHour(static_cast<double>(stack.X));
    OneOperandFinish();
    Shift();
}

void TAbacord::Sqrt() {
    TakeEntry();
    if (stack.X < 0 && shf == 0) {
        ShowMessage(panel, MessageName::SqrtNegative);
        LastKey = ON;
        return;
    }
    PushEntry();
    if (shf == 0) {
        stack.X = std::sqrt(static_cast<double>(stack.X));
    } else {
        stack.X = stack.X * stack.X;
        Shift();
    }
    OneOperandFinish();
    UpdateDisplay();
}
