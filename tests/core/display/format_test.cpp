// Formatting a value into the display text.

#include <cmath>
#include <cstring>
#include <limits>

#include "core/display/display_text.h"
#include "core/terms/keys.h"
#include "tests/support/core_fixture.h"

namespace {

// Each row sets the globals FIX and DisplayMode, formats one value through SetDisplay and compares
// the text left in calc->Number with the expected one. The tests after the tables use the same
// call for the Negative flag, for the registers and for extreme doubles, and FormatDisplayText for
// a value shown without touching the calculator. SetDisplay takes its format from the globals, so
// a test has to set them before the call. Range limits are not part of the formatting: 5e150
// formats normally here and becomes an error only when a key is processed.
struct FormatCase {
    int fix;
    TDisplayMode mode;
    double value;
    const char* text;
};

// GoogleTest finds this by its name and parameter type and uses it to describe a failing row. The
// stream keeps six significant digits, so 1410065407 and 1410065408 both print as 1.41007e+09; the
// expected text tells such rows apart.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " FIX " << c.fix << (c.mode == SCIENTIFIC ? " sci" : " fixed");
}

class FormatTest : public CoreTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatTest, Text) {
    FIX = static_cast<int16_t>(GetParam().fix);
    DisplayMode = GetParam().mode;
    calc->SetDisplay(GetParam().value);
    EXPECT_STREQ(calc->Number, GetParam().text);
    // Strictly less, because the terminating null needs a place in the array as well.
    EXPECT_LT(std::strlen(calc->Number), sizeof calc->Number);
}

// Fixed text holds at most 15 significant digits, so large numbers lose decimals: at FIX 9,
// 1234567.891 has 7 digits before the point and keeps 8 after it, while 12345.678 keeps all 9.
// ISFIXED also gives way to an exponent at both ends: 1410065407 is still written out but
// 1410065408 is not, and 3e-9 gets an exponent where 0.00004 simply rounds to 0.0000.
INSTANTIATE_TEST_SUITE_P(
    Fixed, FormatTest,
    ::testing::Values(
        FormatCase{4, ISFIXED, 0, "0.0000"}, FormatCase{4, ISFIXED, 123.456, "123.4560"},
        FormatCase{4, ISFIXED, -123.456, "-123.4560"}, FormatCase{4, ISFIXED, 2.0 / 3.0, "0.6667"},
        FormatCase{4, ISFIXED, 1410065407, "1410065407.0000"},
        FormatCase{4, ISFIXED, 1410065408, "1.4101E+09"}, FormatCase{4, ISFIXED, 0.00004, "0.0000"},
        FormatCase{4, ISFIXED, 0.00025, "0.0003"}, FormatCase{4, ISFIXED, 3e-9, "3.0000E-09"},
        FormatCase{9, ISFIXED, 12345.678, "12345.678000000"},
        FormatCase{9, ISFIXED, 1234567.891, "1234567.89100000"},
        FormatCase{9, ISFIXED, 1234567.123456789, "1234567.12345679"},
        FormatCase{9, ISFIXED, -1234567.123456789, "-1234567.12345678"},
        FormatCase{6, ISFIXED, 0.000012, "0.000012"}, FormatCase{1, ISFIXED, 0.96, "1.0"},
        FormatCase{9, ISFIXED, -1409999999.5, "-1409999999.50000"},
        // Just below a power of ten: rounding may or may not carry into a further digit.
        FormatCase{4, ISFIXED, 9.99996, "10.0000"},
        FormatCase{9, ISFIXED, 9.999999999, "9.999999999"},
        FormatCase{9, ISFIXED, 99999.9999999999, "100000.000000000"},
        FormatCase{9, ISFIXED, -999.99999999, "-999.999999990"},
        FormatCase{9, ISFIXED, 0.9999999999, "1.000000000"}));

// The exponent has at least two digits and grows to three when needed, so nine decimals with a
// sign reach 17 characters. At FIX 4, 0.00003 is expected as a plain zero, yet the much smaller
// 3e-9 keeps its digits.
INSTANTIATE_TEST_SUITE_P(
    Scientific, FormatTest,
    ::testing::Values(FormatCase{4, SCIENTIFIC, 12345.678, "1.2346E+04"},
                      FormatCase{4, SCIENTIFIC, -0.5, "-5.0000E-01"},
                      FormatCase{4, SCIENTIFIC, 0.00003, "0.0000E+00"},
                      FormatCase{4, SCIENTIFIC, 3e-9, "3.0000E-09"},
                      FormatCase{4, ISFIXED, 5e150, "5.0000E+150"},
                      FormatCase{9, SCIENTIFIC, -1.5e-300, "-1.500000000E-300"},
                      FormatCase{9, SCIENTIFIC, -std::numeric_limits<double>::max(),
                                 "-1.797693135E+308"}));

using FormatterTest = CoreTest;

// The positive value comes after the negative one on purpose: a flag that was set but not cleared
// again would fail at the second check.
TEST_F(FormatterTest, SetsNegativeFromTheSign) {
    calc->SetDisplay(-0.5);
    EXPECT_EQ(calc->Negative, 1);
    calc->SetDisplay(0.5);
    EXPECT_EQ(calc->Negative, 0);
    calc->SetDisplay(0);
    EXPECT_EQ(calc->Negative, 0);
}

TEST_F(FormatterTest, NeverChangesTheRegisters) {
    // The long double quotient has more bits than a double, so writing back either the rounded
    // text or the double would break the exact comparison below.
    stack.X = 2.0L / 3.0L;
    calc->SetDisplay(static_cast<double>(stack.X));
    EXPECT_STREQ(calc->Number, "0.6667");
    EXPECT_EQ(stack.X, 2.0L / 3.0L);
}

// The text a view shows for another value: in the format asked for, and with the calculator
// (its globals and the entry buffer) left as it was.
TEST_F(FormatterTest, DisplayTextOfAnyValueLeavesTheCalculatorAlone) {
    struct Case {
        double value;
        TDisplayMode mode;
        int16_t digits;
        const char* text;
        int16_t negative;
        // SCIENTIFIC only in the row where a fixed format had to switch to an exponent (3e-9). The
        // row that asks for SCIENTIFIC itself expects ISFIXED here.
        TDisplayMode hold;
    };
    const Case cases[] = {
        {-123.456, ISFIXED, 4, "-123.4560", 1, ISFIXED},
        {3e-9, ISFIXED, 4, "3.0000E-09", 0, SCIENTIFIC},
        {12345.678, SCIENTIFIC, 2, "1.23E+04", 0, ISFIXED},
        {std::numeric_limits<double>::quiet_NaN(), ISFIXED, 4, "Error", 0, ISFIXED},
    };
    for (const Case& c : cases) {
        // Each global starts at a value the row does not expect. A result read from the globals
        // instead of the arguments then fails, and so does a call that leaves its own format
        // behind.
        FIX = 9;
        DisplayMode = c.mode == ISFIXED ? SCIENTIFIC : ISFIXED;
        HoldDisplayMode = c.hold == ISFIXED ? SCIENTIFIC : ISFIXED;
        std::strcpy(calc->Number, "12");
        // Turns 1 into 0 and 0 into 1, so the flag also starts out opposite to the expected one.
        calc->Negative = 1 - c.negative;
        const DisplayText shown = FormatDisplayText(c.value, c.mode, c.digits);
        EXPECT_STREQ(shown.text, c.text) << c.value;
        EXPECT_EQ(shown.negative, c.negative) << c.value;
        EXPECT_EQ(shown.hold, c.hold) << c.value;
        EXPECT_EQ(FIX, 9);
        EXPECT_EQ(DisplayMode, c.mode == ISFIXED ? SCIENTIFIC : ISFIXED);
        EXPECT_EQ(HoldDisplayMode, c.hold == ISFIXED ? SCIENTIFIC : ISFIXED) << c.value;
        EXPECT_STREQ(calc->Number, "12");
        EXPECT_EQ(calc->Negative, 1 - c.negative);
    }
}

TEST_F(FormatterTest, OutOfRangeValuesEndInError) {
    stack.X = 5e150;
    // The error comes from the processing of the key; SetDisplay alone would show 5.0000E+150.
    calc->Process(KeyCode::Underscore);
    EXPECT_EQ(Display(), "Error");
}

TEST_F(FormatterTest, EveryDoubleFitsTheDisplayText) {
    // The literal -1409999999.9999999 is nearer to -1410000000 than to the next double, so that
    // whole number is what gets formatted.
    const double specials[] = {std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::denorm_min(),
                               -std::numeric_limits<double>::max(),
                               1e-8,
                               -9.99999999e-9,
                               -1409999999.9999999,
                               -0.0};
    for (int fix = 1; fix <= 9; ++fix) {
        for (TDisplayMode mode : {ISFIXED, SCIENTIFIC}) {
            for (double v : specials) {
                FIX = static_cast<int16_t>(fix);
                DisplayMode = mode;
                calc->SetDisplay(v);
                // Only the length is checked, over 9 values, 9 settings of FIX and 2 modes; what
                // the text says is left to the tables above.
                EXPECT_LT(std::strlen(calc->Number), sizeof calc->Number) << v << " FIX " << fix;
            }
        }
    }
}

}  // namespace
