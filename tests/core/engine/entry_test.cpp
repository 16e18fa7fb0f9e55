// Number entry, the arithmetic keys, change of sign, SHIFT, HYP and the closing steps.

#include <clocale>
#include <cstring>

#include "core/terms/c_locale.h"
#include "core/terms/keys.h"
#include "tests/support/core_fixture.h"

namespace {

using EntryTest = CoreTest;

// One row of keys typed from a fresh calculator, with what must then be shown and held. Display
// and X are separate because a number being typed is only text until some key closes it: after
// "1.2.3" the display reads 1.23 while X is still 0.
struct KeysCase {
    const char* keys;  // each character a key code; '\r' is ENTER, '\'' chs, '(' roll down
    const char* display;
    long double x;
};

void PrintTo(const KeysCase& c, std::ostream* os) {
    *os << '"' << c.keys << "\" -> " << c.display;
}

class KeySequence : public CoreTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(KeySequence, ShowsAndHolds) {
    Type(GetParam().keys);
    EXPECT_EQ(Display(), GetParam().display);
    // Compared as long double with no tolerance, so 2/3 has to be right to the last extended bit.
    EXPECT_EQ(stack.X, GetParam().x);
}

// The entry drops a second point and any digit after the fifteenth, keeps leading zeros, and reads
// a lone point as 0. In "5'3" the change of sign has already closed the 5, so 3 starts a new
// number above an X of -5.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeySequence,
    ::testing::Values(KeysCase{"3\r4-", "-1.0000", -1}, KeysCase{"3\r4+", "7.0000", 7},
                      KeysCase{"6\r3*", "18.0000", 18}, KeysCase{"2\r3/", "0.6667", 2.0L / 3.0L},
                      KeysCase{"1.2.3", "1.23", 0}, KeysCase{".\r", "0.0000", 0},
                      KeysCase{"007", "007", 0}, KeysCase{"1234567890123456", "123456789012345", 0},
                      KeysCase{"1410065408\r", "1.4101E+09", 1410065408},
                      KeysCase{"5'", "-5.0000", -5}, KeysCase{"5'3", "3", -5},
                      KeysCase{"2\r3+4", "4", 5}, KeysCase{"6\r0/", "Error", 0}));

// Texts the entry can hold, and some it cannot.
const char* const EntryTexts[] = {"0",
                                  "007",
                                  "123.45",
                                  "0.1",
                                  ".5",
                                  "5.",
                                  "0.3",
                                  "2.675",
                                  "999999999999999",
                                  "1.2.3",
                                  "",
                                  ".",
                                  "Error",
                                  "1E5",
                                  "0.000000000000001",
                                  "9007199254740993",
                                  "0.30000000000000004441",
                                  "123456789012345.678901234567890"};

// The entry is read as strtod reads it, to the last bit, however it was typed; texts that are
// not a plain entry take strtod's own way.
TEST(TypedNumber, ReadsAsStrtodDoes) {
    for (const char* text : EntryTexts) {
        const double typed = TypedNumberToDouble(text);
        const double read = DecimalTextToDouble(text);
        // Comparing the bytes also tells 0 from -0, which == would not. Among the texts,
        // 9007199254740993 is 2^53 + 1, which no double can hold, so the rounding has to agree as
        // well.
        EXPECT_EQ(std::memcmp(&typed, &read, sizeof read), 0) << '"' << text << '"';
    }
}

TEST_F(EntryTest, DivisionByZeroKeepsTheStackBelow) {
    SetStack(0, 0, 7, 8, 9);
    Type("6\r0/");
    EXPECT_EQ(Display(), "Error");
    EXPECT_EQ(stack.X, 0);
    // The dividend stays in Y, while the failed result leaves 0 in X.
    EXPECT_EQ(stack.Y, 6);
    // ON means that the next digit begins a new number instead of extending the text shown.
    EXPECT_EQ(calc->LastKey, ON);
    Type("2");
    EXPECT_EQ(Display(), "2") << "a digit starts afresh after Error";
}

TEST_F(EntryTest, BackspaceOnOneCharacterLeavesZero) {
    Type("5");
    Press({KeyCode::Backspace});
    // Removing the last character gives "0", not an empty text, and typing can go on from there.
    EXPECT_EQ(Display(), "0");
    Type("7\r");
    EXPECT_EQ(stack.X, 7);
    EXPECT_EQ(calc->Number, std::string("7.0000"));
}

TEST_F(EntryTest, RangeLimitIsInclusive) {
    SetStack(1e99, 1e99, 0, 0, 0);
    // 1e99 times 100 is 1e101, beyond the limit of 1e100.
    Type("100*");
    EXPECT_EQ(Display(), "Error");
    EXPECT_EQ(stack.X, 0);

    // The cast matters: the double 1e100 and the literal 1e100L are different numbers, and it is
    // the double that must still be accepted.
    SetStack(static_cast<long double>(1e100), 0, 0, 0, 0);
    Press({KeyCode::Underscore});
    EXPECT_EQ(stack.X, static_cast<long double>(1e100));
    SetStack(-static_cast<long double>(1e100), 0, 0, 0, 0);
    Press({KeyCode::Underscore});
    EXPECT_EQ(stack.X, -static_cast<long double>(1e100));
}

TEST_F(EntryTest, ChangeSignPushesTheOldY) {
    SetStack(4, 4, 1, 0, 0);
    Type("5'");
    EXPECT_EQ(stack.X, -5);
    // A closed number stands in both X and Y, so the old 4 moves down to Z.
    EXPECT_EQ(stack.Y, -5);
    EXPECT_EQ(stack.Z, 4);
}

TEST_F(EntryTest, ShiftIsAOneShotPrefix) {
    Press({KeyCode::Shift});
    EXPECT_EQ(Indicator(Indicator::Shift), "SHIFT");
    Press({KeyCode::Shift});
    EXPECT_EQ(Indicator(Indicator::Shift), " ");
    EXPECT_EQ(calc->shf, 0);

    // A digit has no shifted meaning here: it is typed as usual, and the prefix is used up all the
    // same.
    Press({KeyCode::Shift, '5'});
    EXPECT_EQ(calc->shf, 0);
    EXPECT_EQ(Indicator(Indicator::Shift), " ");
    EXPECT_EQ(Display(), "5");

    Press({KeyCode::Shift, KeyCode::Underscore});
    EXPECT_EQ(calc->shf, 0);
}

TEST_F(EntryTest, ShiftExchangeArmsHyp) {
    SetStack(1, 1, 2, 0, 0);
    Press({KeyCode::Shift, KeyCode::Exchange});
    EXPECT_EQ(calc->hyp, 1);
    EXPECT_EQ(calc->shf, 0);
    EXPECT_EQ(Indicator(Indicator::Hyperbolic), "HYP");
    EXPECT_EQ(Indicator(Indicator::Shift), " ");
    // X and Z start out different, so an exchange carried out in place of HYP would show here.
    EXPECT_EQ(stack.X, 1);
    EXPECT_EQ(stack.Z, 2);
}

TEST_F(EntryTest, DigitAfterAnOperationStartsAFreshNumber) {
    Type("2\r3+");
    Type("9");
    EXPECT_EQ(Display(), "9");
    Type("\r");
    EXPECT_EQ(stack.X, 9);
    EXPECT_EQ(stack.Y, 9);
    EXPECT_EQ(stack.Z, 5);
}

// Puts the numeric locale back to "C" when it goes.
struct NumericLocaleRestorer {
    // The locale belongs to the whole process, so leaving it changed would affect the tests that
    // run afterwards.
    ~NumericLocaleRestorer() { std::setlocale(LC_NUMERIC, "C"); }
};

// The desktop session's locale may write numbers with a comma; typed and shown numbers keep
// the point.
TEST_F(EntryTest, WorksUnderADecimalCommaLocale) {
    // Declared before the first setlocale call, so that the early returns of GTEST_SKIP and
    // ASSERT_STREQ restore the locale too.
    NumericLocaleRestorer restorer;
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        // A null result means the locale is not installed and nothing was changed, so the next
        // name can be tried.
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            comma = name;
            break;
        }
    }
    if (comma == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << comma;
    // Under such a locale strtod would stop at the point and read 1, giving 2 instead of 3.
    Type("1.5\r2*");
    EXPECT_EQ(stack.X, 3);
    EXPECT_EQ(Display(), "3.0000");
    Type("0.25\r");
    EXPECT_EQ(stack.X, 0.25L);
    EXPECT_EQ(Display(), "0.2500");
}

}  // namespace
