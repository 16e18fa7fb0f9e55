// The number display: a value formatted into the display text.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "core/display/display_text.h"
#include "core/terms/c_locale.h"

namespace {

// The fixed form never shows more than 15 digits, so its text is at most 16 characters
// before the sign.
constexpr int FixedWidthCap = 16;

// Values from this magnitude up are shown in scientific form.
constexpr double ScientificFrom = 1410065408.0;

// 1e0 to 1e22: every one of them a double holds exactly.
constexpr double PowerOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int ExactPowers = sizeof PowerOfTen / sizeof PowerOfTen[0];

// std::pow(10.0, n), worked out once for each n of fewer digits than ExactPowers either way:
// every display text needs two of them, and pow took a tenth of a key's time.
double TenToThe(int n) {
    constexpr int most = ExactPowers - 1;
    static const auto powers = [] {
        std::array<double, 2 * most + 1> p{};
        for (int i = -most; i <= most; ++i) p[static_cast<size_t>(i + most)] = std::pow(10.0, i);
        return p;
    }();
    if (n < -most || n > most) return std::pow(10.0, n);
    return powers[static_cast<size_t>(n + most)];
}

// Display rounding: half up to `digits` places, for values not within 1e-8 of zero.
double RoundForDisplay(double R, int16_t digits) {
    if (!(R <= -1e-8 || R >= 1e-8)) return R;
    const long double scale = TenToThe(digits);
    return static_cast<double>(floorl(static_cast<long double>(R) * scale + 0.5L) / scale);
}

// Digits of the integer part of a magnitude, counted against exact powers of ten; a value
// from 1e22 up (or not a number) gives ExactPowers, which callers leave to printf.
int DigitsBeforePoint(double magnitude) {
    int digits = 1;
    while (digits < ExactPowers && magnitude >= PowerOfTen[digits]) ++digits;
    return digits;
}

// How many digits stand before the point when R is written with ten decimals. Counting is
// enough unless the value lies so close below a power of ten that rounding to ten decimals
// carries into a further digit; only there, and for the values counting cannot take, does
// printf decide (printf here was most of an operation key's time).
int IntegerDigits(double R) {
    const double magnitude = std::fabs(R);
    const int digits = DigitsBeforePoint(magnitude);
    if (digits < ExactPowers && PowerOfTen[digits] - magnitude > 1e-9) return digits;
    char ten[400];  // "%0.10f" of the largest double the fixed form can meet fits easily
    std::snprintf(ten, sizeof ten, "%0.10f", magnitude);
    const char* point = std::strchr(ten, '.');
    return point != nullptr ? static_cast<int>(point - ten) : static_cast<int>(std::strlen(ten));
}

// The exponent "%.*e" writes for a magnitude rounded to `digits` significant digits. From 1
// up it is one less than the digits before the point, unless the rounding carries into the
// next power of ten: well away from that (by twice the last kept digit's unit, so the
// products' own rounding cannot matter) counting suffices, and printf decides the rest.
int RoundedExponent(double magnitude, int digits) {
    const int before = DigitsBeforePoint(magnitude);
    if (magnitude >= 1 && before < ExactPowers && digits >= 1 && digits < ExactPowers &&
        (PowerOfTen[before] - magnitude) * PowerOfTen[digits] > 2 * PowerOfTen[before]) {
        return before - 1;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, magnitude);
    return std::atoi(std::strchr(text, 'e') + 1);
}

// |R| rounded to `digits` significant digits, in plain decimal notation, made exactly
// `width` characters long (a point appended if needed, then zeros appended or the text cut).
void PlainDecimal(double magnitude, int digits, int width, char* out) {
    char text[64];
    const int exponent = RoundedExponent(magnitude, digits);
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    // to_chars writes what "%.*f" writes in the "C" locale, rounding included, several
    // times faster.
    const std::to_chars_result end =
        std::to_chars(text, text + sizeof text - 2, magnitude, std::chars_format::fixed, decimals);
    if (end.ec == std::errc()) {
        *end.ptr = '\0';
    } else {
        std::snprintf(text, sizeof text, "%.*f", decimals, magnitude);
    }
    if (std::strchr(text, '.') == nullptr) std::strcat(text, ".");
    int length = static_cast<int>(std::strlen(text));
    while (length < width) text[length++] = '0';
    text[width] = '\0';
    std::strcpy(out, text);
}

}  // namespace

DisplayText FormatDisplayText(double R, TDisplayMode displayMode, int16_t digits) {
    CNumericScope cLocale;
    DisplayText shown{};
    R = RoundForDisplay(R, digits);

    const double magnitude = std::fabs(R);
    const bool forced = magnitude >= ScientificFrom || (R != 0 && magnitude <= TenToThe(-digits));
    shown.hold = forced ? SCIENTIFIC : ISFIXED;

    shown.negative = std::signbit(R) ? 1 : 0;
    if (std::isnan(R)) {
        std::strcpy(shown.text, "Error");
        shown.negative = 0;
        return shown;
    }

    if (displayMode == ISFIXED && shown.hold == ISFIXED) {
        int CharsToCopy = IntegerDigits(R) + 1 + digits;
        if (CharsToCopy > FixedWidthCap) CharsToCopy = FixedWidthCap;
        if (shown.negative == 0) {
            PlainDecimal(magnitude, CharsToCopy - 1, CharsToCopy, shown.text);
        } else {
            shown.text[0] = '-';
            PlainDecimal(magnitude, CharsToCopy, CharsToCopy, shown.text + 1);
        }
    } else {
        char format[16];
        std::snprintf(format, sizeof format, "%%0.%dE", digits);
        std::snprintf(shown.text, sizeof shown.text, format, R);
    }
    return shown;
}

namespace {

// The value formatted last, its format and its text. ENTER after an operation (so ends every
// line of a macro) shows the operation's X again: its text is made once.
struct Formatted {
    double value;
    TDisplayMode mode;
    int16_t digits;
    DisplayText text;

    bool Of(double R, TDisplayMode displayMode, int16_t fixed) const {
        return std::memcmp(&value, &R, sizeof R) == 0 && mode == displayMode && digits == fixed;
    }
};
std::optional<Formatted> LastFormatted;

}  // namespace

const DisplayText& RememberedDisplayText(double R, TDisplayMode displayMode, int16_t digits) {
    if (!LastFormatted || !LastFormatted->Of(R, displayMode, digits)) {
        LastFormatted =
            Formatted{R, displayMode, digits, FormatDisplayText(R, displayMode, digits)};
    }
    return LastFormatted->text;
}
