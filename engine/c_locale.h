#pragma once
// Number text is always read and written with a decimal point, whatever locale the desktop
// session sets: "1.5" must never read as 1, nor 0.5 show as "0,5000".

#include <locale.h>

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
