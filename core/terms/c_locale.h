#pragma once
// Number text is always read and written with a decimal point, whatever locale the desktop
// session sets: "1.5" must never read as 1, nor 0.5 show as "0,5000".

#include <locale.h>

#include <charconv>
#include <clocale>
#include <cstdlib>

// The "C" locale, made once.
inline locale_t CNumericLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Decimal text to double as atof reads it: leading blanks skipped, the leading number taken,
// the rest ignored, 0 when there is no number.
inline double DecimalTextToDouble(const char* text) {
    return strtod_l(text, nullptr, CNumericLocale());
}

// The number being typed (digits and at most one point) read as DecimalTextToDouble reads it,
// several times faster: from_chars rounds as strtod does and needs no locale. Any other text
// is left to DecimalTextToDouble.
inline double TypedNumberToDouble(const char* text) {
    const char* end = text;
    bool digits = false, point = false;
    for (; *end != '\0'; ++end) {
        if (*end >= '0' && *end <= '9') {
            digits = true;
        } else if (*end == '.' && !point) {
            point = true;
        } else {
            return DecimalTextToDouble(text);
        }
    }
    double value = 0;
    if (!digits || std::from_chars(text, end, value).ec != std::errc()) {
        return DecimalTextToDouble(text);
    }
    return value;
}

// Makes this thread format numbers in the "C" locale while it lives.
class CNumericScope {
  public:
    CNumericScope() : previous_(uselocale(CNumericLocale())) {}
    ~CNumericScope() { uselocale(previous_); }
    CNumericScope(const CNumericScope&) = delete;
    CNumericScope& operator=(const CNumericScope&) = delete;

  private:
    locale_t previous_;
};
