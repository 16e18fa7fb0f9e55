#include "tests/core/display/format_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A non-negative decimal number: the integer written by `digits` times 10^exponent.
struct Decimal {
    std::string digits;  // most significant first, no leading zeros; "0" for zero
    int exponent;
};

bool IsZero(const Decimal& d) {
    return d.digits == "0";
}

// The place value (a power of ten) of the leading digit.
int Leading(const Decimal& d) {
    return static_cast<int>(d.digits.size()) - 1 + d.exponent;
}

Decimal Normalised(std::string digits, int exponent) {
    const size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "0" : digits.substr(first);
    return {digits, exponent};
}

// Multiplies a number held in base-10^9 limbs (least significant first) by a small factor.
void MultiplyLimbs(std::vector<uint32_t>& limbs, uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs) {
        const uint64_t product = static_cast<uint64_t>(limb) * factor + carry;
        limb = static_cast<uint32_t>(product % 1000000000);
        carry = product / 1000000000;
    }
    while (carry != 0) {
        limbs.push_back(static_cast<uint32_t>(carry % 1000000000));
        carry /= 1000000000;
    }
}

// The exact value of a finite magnitude: mantissa × 2^twos, written in decimal as
// mantissa × 5^-twos × 10^twos when twos is negative.
Decimal Expand(double magnitude) {
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    uint64_t mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    int twos = binaryExponent - 53;
    if (mantissa == 0) return {"0", 0};
    while (mantissa % 2 == 0 && twos < 0) {
        mantissa /= 2;
        ++twos;
    }
    std::vector<uint32_t> limbs{static_cast<uint32_t>(mantissa % 1000000000),
                                static_cast<uint32_t>(mantissa / 1000000000 % 1000000000),
                                static_cast<uint32_t>(mantissa / 1000000000 / 1000000000)};
    int exponent = 0;
    if (twos >= 0) {
        for (int left = twos; left > 0; left -= 16) MultiplyLimbs(limbs, 1u << std::min(left, 16));
    } else {
        exponent = twos;
        for (int left = -twos; left > 0; left -= 13) {
            uint32_t power = 1;
            for (int i = 0; i < std::min(left, 13); ++i) power *= 5;
            MultiplyLimbs(limbs, power);
        }
    }
    std::string digits;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        std::string part = std::to_string(*limb);
        digits += std::string(9 - part.size(), '0') + part;
    }
    return Normalised(digits, exponent);
}

// The same value comes again for every FIX and format, so the last expansion is kept.
const Decimal& ExactDecimal(double value) {
    static double cachedMagnitude = -1;
    static Decimal cached;
    if (std::fabs(value) != cachedMagnitude) {
        cachedMagnitude = std::fabs(value);
        cached = Expand(cachedMagnitude);
    }
    return cached;
}

void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Rounds to a multiple of 10^place, a tie to the even neighbour, as the C library's
// conversions round an exact binary value.
Decimal RoundAt(const Decimal& d, int place) {
    if (d.exponent >= place) return d;
    const size_t drop = static_cast<size_t>(place - d.exponent);
    const size_t length = d.digits.size();
    std::string kept = drop < length ? d.digits.substr(0, length - drop) : "0";
    const std::string rest = drop <= length ? d.digits.substr(length - drop)
                                            : std::string(drop - length, '0') + d.digits;
    bool up = rest[0] > '5';
    if (rest[0] == '5') {
        const bool aboveHalf = rest.find_first_not_of('0', 1) != std::string::npos;
        up = aboveHalf || (kept.back() - '0') % 2 == 1;
    }
    if (up) Increment(kept);
    return Normalised(kept, place);
}

Decimal RoundSignificant(const Decimal& d, int significant) {
    if (IsZero(d)) return d;
    return RoundAt(d, Leading(d) - significant + 1);
}

// Plain decimal notation: a point only when there are decimals.
std::string PlainText(const Decimal& d) {
    if (d.exponent >= 0) return IsZero(d) ? "0" : d.digits + std::string(d.exponent, '0');
    const size_t decimals = static_cast<size_t>(-d.exponent);
    std::string text = d.digits;
    if (text.size() <= decimals) text.insert(0, decimals + 1 - text.size(), '0');
    text.insert(text.size() - decimals, ".");
    return text;
}

// The integer digits of the value written with ten decimals ("0" counts as one).
int IntegerDigits(const Decimal& magnitude) {
    const std::string ten = PlainText(RoundAt(magnitude, -10));
    const size_t point = ten.find('.');
    return static_cast<int>(point == std::string::npos ? ten.size() : point);
}

std::string FixedForm(double r, int fix) {
    const Decimal& magnitude = ExactDecimal(r);
    const int width = std::min(IntegerDigits(magnitude) + 1 + fix, 16);
    // A negative value keeps one more digit, which the width then cuts off unrounded.
    const bool negative = std::signbit(r);
    std::string text = PlainText(RoundSignificant(magnitude, negative ? width : width - 1));
    if (text.find('.') == std::string::npos) text += '.';
    text.resize(static_cast<size_t>(width), '0');
    return negative ? "-" + text : text;
}

std::string ScientificForm(double r, int fix) {
    const std::string sign = std::signbit(r) ? "-" : "";
    if (std::isinf(r)) return sign + "INF";
    const Decimal& magnitude = ExactDecimal(r);
    std::string mantissa = "0";
    int exponent = 0;
    if (!IsZero(magnitude)) {
        const Decimal rounded = RoundSignificant(magnitude, fix + 1);
        mantissa = rounded.digits;
        exponent = Leading(rounded);
    }
    mantissa.resize(static_cast<size_t>(fix + 1), '0');
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    return sign + mantissa[0] + "." + mantissa.substr(1) + "E" + (exponent < 0 ? "-" : "+") +
           (exponentDigits.size() < 2 ? "0" : "") + exponentDigits;
}

constexpr long double PowersOfTen[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L};

}  // namespace

std::vector<DisplayOutcome> ReferenceDisplay(double value, int fix, TDisplayMode mode) {
    if (std::isnan(value)) return {{"Error", ISFIXED, 0}};

    double r = value;
    long double whole = 0;
    const bool rounds = value <= -1e-8 || value >= 1e-8;
    if (rounds) {
        whole = floorl(static_cast<long double>(value) * PowersOfTen[fix] + 0.5L);
        r = static_cast<double>(whole / PowersOfTen[fix]);
    }

    const double smallest = std::pow(10.0, -fix);
    const bool large = std::fabs(r) >= 1410065408.0;
    const bool small = r != 0 && std::fabs(r) <= smallest;
    const bool onBoundary = (rounds && fabsl(whole) == 1) || std::fabs(r) == smallest;
    const int16_t negative = std::signbit(r) ? 1 : 0;

    std::vector<DisplayOutcome> outcomes;
    auto add = [&](bool scientific) {
        const bool fixed = mode == ISFIXED && !scientific;
        outcomes.push_back({fixed ? FixedForm(r, fix) : ScientificForm(r, fix),
                            scientific ? SCIENTIFIC : ISFIXED, negative});
    };
    if (onBoundary && !large) {
        add(false);
        add(true);
    } else {
        add(large || small);
    }
    return outcomes;
}
