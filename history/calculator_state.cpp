/*
 * Copies the calculator's globals, the calculator object's fields and the panel's remembered texts
 * into one value, puts them back, and compares two such values. History takes one before an action
 * and restores it on undo. Taking, restoring and comparing each list the fields by hand, so a new
 * field must go into all three: left out of restoring, it would survive an undo.
 */
#include "history/calculator_state.h"

#include <algorithm>
#include <cstring>

namespace {

// The sums in one order, for taking and putting back.
constexpr double TAbacord::*Sums[] = {
    &TAbacord::sumx,    &TAbacord::sumx2,  &TAbacord::sumy,    &TAbacord::sumy2,
    &TAbacord::sumxy,   &TAbacord::meanx,  &TAbacord::meany,   &TAbacord::sdevnx,
    &TAbacord::sdevn1x, &TAbacord::sdevny, &TAbacord::sdevn1y,
};
// Both hold 11 entries; a sum added on one side alone stops the build instead of putting the
// copies out of step.
static_assert(std::size(Sums) == sizeof(CalculatorState::sums) / sizeof(double));

// The 80 bits of an extended value; the bytes beyond them are padding.
constexpr size_t ExtendedBytes = 10;

// Counts on the value's bytes coming first in memory, as on x86; comparing the whole object would
// let padding make equal values differ.
bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, ExtendedBytes) == 0;
}

bool SameBits(const double* a, const double* b, size_t count) {
    return std::memcmp(a, b, count * sizeof(double)) == 0;
}

bool SameStack(const Tstack& a, const Tstack& b) {
    return SameBits(a.X, b.X) && SameBits(a.Y, b.Y) && SameBits(a.Z, b.Z) && SameBits(a.T, b.T) &&
           SameBits(a.S, b.S);
}

}  // namespace

CalculatorState CalculatorState::Of(const TAbacord& calc, const ShownPanel& panel) {
    CalculatorState s;
    // The global, not the member of the same name, which hides it inside this struct's functions.
    s.stack = ::stack;
    std::copy(std::begin(Reg), std::end(Reg), s.registers);
    s.fix = FIX;
    s.fileName = FileName;
    s.stringToShow = StringToShow;
    std::memcpy(s.modeString, ModeString, sizeof ModeString);
    std::memcpy(s.dispString, DispString, sizeof DispString);
    s.mode = Mode;
    s.displayMode = DisplayMode;
    s.holdDisplayMode = HoldDisplayMode;
    s.negative = calc.Negative;
    s.isOperator = calc.IsOperator;
    s.shf = calc.shf;
    s.hyp = calc.hyp;
    s.loaded = calc.Loaded;
    s.lastKey = calc.LastKey;
    std::memcpy(s.number, calc.Number, sizeof calc.Number);
    for (size_t i = 0; i < std::size(Sums); ++i) s.sums[i] = calc.*Sums[i];
    s.sumCount = calc.sumcount;
    s.shown = panel.Shown();
    return s;
}

void CalculatorState::Restore(TAbacord& calc, ShownPanel& panel) const {
    ::stack = stack;
    std::copy(std::begin(registers), std::end(registers), Reg);
    FIX = fix;
    FileName = fileName;
    StringToShow = stringToShow;
    std::memcpy(ModeString, modeString, sizeof ModeString);
    std::memcpy(DispString, dispString, sizeof DispString);
    Mode = mode;
    DisplayMode = displayMode;
    HoldDisplayMode = holdDisplayMode;
    calc.Negative = negative;
    calc.IsOperator = isOperator;
    calc.shf = shf;
    calc.hyp = hyp;
    calc.Loaded = loaded;
    calc.LastKey = lastKey;
    std::memcpy(calc.Number, number, sizeof calc.Number);
    for (size_t i = 0; i < std::size(Sums); ++i) calc.*Sums[i] = sums[i];
    calc.sumcount = sumCount;
    // Goes through the panel, so the texts it remembers change together with the screen.
    panel.Reshow(shown);
}

// Texts count only up to their terminator: "7" written over "123" still equals a plain "7". In the
// registers and sums, 0.0 and -0.0 differ.
bool CalculatorState::operator==(const CalculatorState& o) const {
    return SameStack(stack, o.stack) && SameBits(registers, o.registers, std::size(registers)) &&
           fix == o.fix && fileName == o.fileName && stringToShow == o.stringToShow &&
           std::strncmp(modeString, o.modeString, sizeof modeString) == 0 &&
           std::strncmp(dispString, o.dispString, sizeof dispString) == 0 && mode == o.mode &&
           displayMode == o.displayMode && holdDisplayMode == o.holdDisplayMode &&
           negative == o.negative && isOperator == o.isOperator && shf == o.shf && hyp == o.hyp &&
           loaded == o.loaded && lastKey == o.lastKey &&
           std::strncmp(number, o.number, sizeof number) == 0 &&
           SameBits(sums, o.sums, std::size(sums)) && sumCount == o.sumCount && shown == o.shown;
}
