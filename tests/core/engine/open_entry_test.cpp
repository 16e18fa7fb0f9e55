// Clear and Clx while a number is being typed.

#include <cstring>

#include "core/terms/keys.h"
#include "tests/support/core_fixture.h"

namespace {

struct ClearCase {
    const char* name;
    const char* before;  // keys before Clear
    const char* after;   // keys that follow
    const char* display;
    long double x;
};

void PrintTo(const ClearCase& c, std::ostream* os) {
    *os << c.name;
}

class ClearKey : public CoreTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearKey, KeepsTheEntryMeaningful) {
    Type(GetParam().before);
    Press({KeyCode::Clear});
    Type(GetParam().after);
    EXPECT_EQ(Display(), GetParam().display);
    EXPECT_EQ(stack.X, GetParam().x);
    EXPECT_LE(std::strlen(calc->Number), static_cast<size_t>(Length));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ClearKey,
    ::testing::Values(
        // X shown over an open entry would become the entry: a negative X came back
        // positive on ENTER, and digits stopped at its sixteenth character.
        ClearCase{"EnterTakesTheTypedNumber", "5'1", "\r", "1.0000", 1},
        ClearCase{"DigitsGoOn", "1234567890.5'1", "2", "12", -1234567890.5L},
        ClearCase{"WithoutAnEntryXIsShownAgain", "5'\b", "", "-5.0000", -5}));

// Clx drops the number being typed; the next digit starts a fresh one.
class ClxKey : public CoreTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClxKey, DropsTheEntry) {
    Type(GetParam().before);
    Press({KeyCode::Clx});
    Type(GetParam().after);
    EXPECT_EQ(Display(), GetParam().display);
    EXPECT_EQ(stack.X, GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(Keys, ClxKey,
                         ::testing::Values(ClearCase{"NextDigitStartsAfresh", "25", "7", "7", 0},
                                           ClearCase{"NextNumberIsWorthWhatIsTyped", "25", "7\r",
                                                     "7.0000", 7},
                                           ClearCase{"Subtraction", "9\r3", "9\r3-", "6.0000", 6}));

}  // namespace
