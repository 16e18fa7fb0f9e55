// The scientific function keys as a user's sessions: results in the three angle modes, the
// limits and domain checks, and the messages. Every row runs on the calculator alone, a few
// on the keypad window too.

#include <cmath>
#include <optional>

#include "tests/support/session.h"

namespace {

// Rows of key words are pressed as a user would press them, and the end state is compared.
// KeyResult sets the angle mode and FIX first, then checks the display, X where the row gives it,
// and that the entry is closed. KeyMessage presses keys that are refused and checks the message,
// that no second one follows, and what the display keeps. SessionRows supplies the rows to both
// suites.
struct ResultCase {
    TMode mode;
    int16_t fix;
    const char* keys;
    const char* display;
    std::optional<double> x;  // the value of X, seen as a double
    double tolerance;         // 0: exactly that double
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    // Indexed by TMode, so the order must follow the values of DEG, RAD and HMS.
    static const char* const modes[] = {"DEG", "RAD", "HMS"};
    *os << modes[c.mode] << " FIX " << c.fix << ": " << c.keys << " -> " << c.display;
}

class KeyResult : public SessionTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(KeyResult, ShowsAndHolds) {
    const ResultCase& c = GetParam();
    // Both are globals that the keys read while they work, so they are set before the first press.
    Mode = c.mode;
    FIX = c.fix;
    PressWords(c.keys);
    EXPECT_EQ(Display(), c.display);
    // Rows without a figure, the Error rows among them, are judged by their display alone, and Y
    // is not looked at either.
    if (c.x) {
        if (c.tolerance == 0) {
            // X is a long double; the cast drops its extra bits, so "exactly" here means equal as
            // a double.
            EXPECT_EQ(static_cast<double>(stack.X), *c.x);
        } else {
            EXPECT_NEAR(static_cast<double>(stack.X), *c.x, c.tolerance);
        }
        // A finished result stands in both X and Y, and this comparison uses the full long double.
        EXPECT_EQ(stack.Y, stack.X);
    }
    // Holds after an error as well: the next digit starts a new number.
    EXPECT_EQ(calc->LastKey, ON);
}

constexpr std::nullopt_t Shown = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Trigonometry, KeyResult,
    ::testing::ValuesIn(SessionRows<ResultCase>(
        {ResultCase{DEG, 4, "30 sin", "0.5000", 0.500000012472239, 0},
         ResultCase{DEG, 9, "30 sin", "0.500000012", 0.500000012472239, 0},
         ResultCase{DEG, 4, "60 cos", "0.5000", 0.4999999750555216, 0},
         ResultCase{DEG, 4, "45 tan", "1.0000", 1.0000000432051044, 0},
         ResultCase{DEG, 4, "90 tan", "-23145413.8638", Shown, 0},
         ResultCase{DEG, 4, "0.5 SHIFT sin", "30.0000", 29.99999917484333, 0},
         ResultCase{DEG, 4, "2 SHIFT tan", "63.4349", 63.43494707812963, 0},
         ResultCase{DEG, 4, "0 SHIFT cos", "90.0000", 89.99999752452997, 0},
         ResultCase{RAD, 4, "1 sin", "0.8415", 0.8414709848, 1e-10},
         ResultCase{HMS, 4, "30.30 sin", "0.5075", 0.5075383755764452, 0},
         ResultCase{HMS, 4, "30.30 CHS sin", "-0.5075", -0.5075383755764452, 0},
         ResultCase{HMS, 4, "0.5 SHIFT sin", "29.5960", 29.5959997029436, 0},
         ResultCase{HMS, 4, "0.5 CHS SHIFT sin", "-29.5960", -29.5959997029436, 0},
         ResultCase{HMS, 4, "0.03 sin", "0.0009", 0.00087266453923797566, 0},
         ResultCase{HMS, 4, "0.01 SHIFT sin", "0.3423", 0.342268238475121, 0},
         ResultCase{HMS, 4, "0 CHS sin", "0.0000", 0, 0},
         ResultCase{DEG, 4, "HYP 57.29577951 sin", "1.1752", 1.1752012360, 1e-10},
         ResultCase{RAD, 4, "HYP 1 tan", "0.7616", 0.7615941559557649, 0},
         ResultCase{RAD, 4, "HYP 10 log 1 cos", "1.5431", std::cosh(1.0), 0},
         ResultCase{RAD, 4, "HYP 1000 sin", "Error", Shown, 0},
         ResultCase{DEG, 4, "1.0000000005 SHIFT sin", "Error", Shown, 0}})));

// SHIFT turns log and ln into powers of 10 and e, and % into Y to the power X. These keys stop
// earlier than the general range of 1e100: 98.5 SHIFT log passes, but 99 already gives Error. For
// SHIFT ln the limit lies between 227.9559 and 227.95592. A negative base is allowed with a whole
// exponent, so -2 cubed is -8, while an exponent of 0.5 gives Error. Zero to the power zero is 1,
// and zero to a negative power is an error.
INSTANTIATE_TEST_SUITE_P(LogarithmsAndPowers, KeyResult,
                         ::testing::ValuesIn(SessionRows<ResultCase>(
                             {ResultCase{DEG, 4, "100 log", "2.0000", 2, 0},
                              ResultCase{DEG, 4, "2 SHIFT log", "100.0000", 100, 0},
                              ResultCase{DEG, 4, "98.5 SHIFT log", "3.1623E+98", Shown, 0},
                              ResultCase{DEG, 4, "99 SHIFT log", "Error", Shown, 0},
                              ResultCase{DEG, 4, "1 ln", "0.0000", 0, 0},
                              ResultCase{DEG, 4, "227.9559 SHIFT ln", "9.9998E+98", Shown, 0},
                              ResultCase{DEG, 4, "227.95592 SHIFT ln", "Error", Shown, 0},
                              ResultCase{DEG, 4, "4 1/x", "0.2500", 0.25, 0},
                              ResultCase{DEG, 4, "4 SHIFT 1/x", "0.2500", 0.25, 0},
                              ResultCase{DEG, 4, "0 1/x", "Error", Shown, 0},
                              ResultCase{DEG, 4, "200 ENTER 15 %", "30.0000", 30, 1e-13},
                              ResultCase{DEG, 4, "2 ENTER 10 SHIFT %", "1024.0000", 1024, 0},
                              ResultCase{DEG, 4, "10 ENTER 98.9 SHIFT %", "7.9433E+98", Shown, 0},
                              ResultCase{DEG, 4, "10 ENTER 100 SHIFT %", "Error", Shown, 0},
                              ResultCase{DEG, 4, "0 ENTER 1 CHS SHIFT %", "Error", Shown, 0},
                              ResultCase{DEG, 4, "0 ENTER 0 SHIFT %", "1.0000", 1, 0},
                              ResultCase{DEG, 4, "0 ENTER 3 SHIFT %", "0.0000", 0, 0},
                              ResultCase{DEG, 4, "2 CHS ENTER 3 SHIFT %", "-8.0000", -8, 0},
                              ResultCase{DEG, 4, "2 CHS ENTER 0.5 SHIFT %", "Error", Shown, 0}})));

// 69! is about 1.7E+98, but 70! is about 1.2E+100 and passes the range limit; this holds for a
// calculated 70 as for a typed one. The factorial of -5 is expected as 120, without a sign. An
// argument 5e-8 away from a whole number counts as whole, while 2.9999999, which is 1e-7 away, is
// refused in the message table. SHIFT sqrt squares, so it accepts a negative number.
INSTANTIATE_TEST_SUITE_P(FactorialAndRoots, KeyResult,
                         ::testing::ValuesIn(SessionRows<ResultCase>(
                             {ResultCase{DEG, 4, "5 x!", "120.0000", 120, 0},
                              ResultCase{DEG, 4, "0 x!", "1.0000", 1, 0},
                              ResultCase{DEG, 4, "69 x!", "1.7112E+98", Shown, 0},
                              ResultCase{DEG, 4, "70 x!", "Error", Shown, 0},
                              ResultCase{DEG, 4, "7 ENTER 10 * x!", "Error", Shown, 0},
                              ResultCase{DEG, 4, "5 CHS x!", "120.0000", 120, 0},
                              ResultCase{DEG, 4, "3.00000005 x!", "6.0000", 6, 0},
                              ResultCase{DEG, 4, "2 sqrt", "1.4142", std::sqrt(2.0), 0},
                              ResultCase{DEG, 4, "4 CHS SHIFT sqrt", "16.0000", 16, 0}})));

INSTANTIATE_TEST_SUITE_P(Conversions, KeyResult,
                         ::testing::ValuesIn(SessionRows<ResultCase>(
                             {ResultCase{DEG, 4, "1.30 ->hr", "1.5000", 1.5, 1e-15},
                              ResultCase{HMS, 4, "2.76 SHIFT ->hr", "2.4536", 2.4536, 1e-15},
                              // exactly half-way: 0.0575 and 0.5745 hours
                              ResultCase{DEG, 3, "0.0287 ->hr", "0.058", 0.0575, 0},
                              ResultCase{DEG, 3, "0.9625 SHIFT ->hr", "0.575", 0.5745, 0},
                              ResultCase{DEG, 4, "0 CHS ->hr", "0.0000", 0, 0},
                              ResultCase{DEG, 4, "0 CHS SHIFT ->hr", "0.0000", 0, 0},
                              ResultCase{DEG, 4, "180 ->rd", "3.1416", 3.14159274, 0},
                              ResultCase{DEG, 4, "180 ->rd SHIFT ->rd", "180.0000", 180, 1e-12},
                              ResultCase{DEG, 9, "180 ->rd SHIFT ->rd", "180.000000000", 180,
                                         1e-12},
                              ResultCase{DEG, 4, "1 SHIFT ->rd", "57.2958", Shown, 0},
                              ResultCase{RAD, 4, "1 SHIFT ->rd", "57.2958", Shown, 0}})));

struct MessageCase {
    const char* keys;
    const char* caption;
    const char* text;
    MessageIcon icon;
    const char* display;  // afterwards
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.keys << " -> \"" << c.text << '"';
}

class KeyMessage : public SessionTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(KeyMessage, IsShownWithItsCaptionAndIcon) {
    const MessageCase& c = GetParam();
    PressWords(c.keys);
    ExpectMessage(c.caption, c.text, c.icon);
    // Comes after the expected message has been checked, so a key that brought up two messages
    // would fail.
    ExpectNoMessage();
    EXPECT_EQ(Display(), c.display);
    // A refused key uses up SHIFT just as a successful one does.
    EXPECT_EQ(calc->shf, 0);
    EXPECT_EQ(Indicator(Indicator::Shift), " ");
}

// The last column shows whether the number was still being typed. A plain 1.5 stays as entered,
// but CHS closes the number, so -1.000000001 appears rounded as -1.0000. With no number typed, the
// display keeps 0.0000. Only the factorial replaces the display with Error.
INSTANTIATE_TEST_SUITE_P(
    Messages, KeyMessage,
    ::testing::ValuesIn(SessionRows<MessageCase>(
        {MessageCase{"2 HYP SHIFT sin", "Trig Error",
                     "Inverse not supported for hyperbolic functions.", MessageIcon::Stop, "2"},
         MessageCase{"HYP SHIFT tan", "Trig Error",
                     "Inverse not supported for hyperbolic functions.", MessageIcon::Stop,
                     "0.0000"},
         MessageCase{"1.5 SHIFT sin", "Trig Error", "Value must be between -1 and 1",
                     MessageIcon::Stop, "1.5"},
         MessageCase{"1.000000001 SHIFT cos", "Trig Error", "Value must be between -1 and 1",
                     MessageIcon::Stop, "1.000000001"},
         MessageCase{"1.000000001 CHS SHIFT sin", "Trig Error", "Value must be between -1 and 1",
                     MessageIcon::Stop, "-1.0000"},
         MessageCase{"0 log", "Base 10 Logarithm Error", "Number must be greater than 0.",
                     MessageIcon::Exclamation, "0"},
         MessageCase{"3 CHS ln", "Natural Logarithm Error", "Number must be greater than 0.",
                     MessageIcon::Exclamation, "-3.0000"},
         MessageCase{"3.5 x!", "Factorial function",
                     "Input must be integer.  Gamma function not supported.", MessageIcon::Stop,
                     "Error"},
         MessageCase{"2.9999999 x!", "Factorial function",
                     "Input must be integer.  Gamma function not supported.", MessageIcon::Stop,
                     "Error"},
         MessageCase{"4 CHS sqrt", "ERROR", "Square root of negative number not allowed.",
                     MessageIcon::Exclamation, "-4.0000"}})));

}  // namespace
