// Scaling X by a power of ten typed into the exponent dialog.

#include <QTest>
#include <cmath>

#include "core/terms/keys.h"
#include "resources/window_ids.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/wait_until.h"

namespace {

const std::string OutOfRange = "Enter a number between -99 and 99 (0 has no effect).";

using ExponentTest = DialogTest;

// The power is worked out as a double and only then widened, and the product is a long double. The
// tests compare with exact equality, so the order of these conversions matters: the double nearest
// to 0.01 is in general not the long double nearest to it.
long double Scaled(long double x, int power) {
    return x * static_cast<long double>(std::pow(10.0, power));
}

// For a refused text the power is not looked at, and the table gives 0.
struct FieldCase {
    const char* text;
    bool accepted;
    int power;  // what the text reads as, when accepted
};

// GoogleTest finds this by its name and argument type. The quotes keep the empty text and the
// leading blank of " 7" visible in a failure.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ExponentFieldText : public DialogTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ExponentFieldText, IsReadOrRefused) {
    const FieldCase& c = GetParam();
    // X and Y start equal and Z differs, so that a scaled X that is not copied to Y would show.
    SetStack(2.5, 2.5, 7, 0, 0);
    bool stayedOpen = false;
    AnswerWith([&](QDialog* d) {
        SetEditText(d, DialogControl::ExponentField, c.text);
        ClickControl(d, IDOK);
        // Whether the dialog is still visible right after OK tells acceptance from refusal. A
        // refused dialog must then be cancelled here, or AnswerWith would report it as left open.
        stayedOpen = d->isVisible();
        if (stayedOpen) ClickControl(d, IDCANCEL);
    });
    Press({KeyCode::Eex});
    if (c.accepted) {
        EXPECT_FALSE(stayedOpen);
        EXPECT_EQ(stack.X, Scaled(2.5, c.power));
        EXPECT_EQ(stack.Y, stack.X);
        EXPECT_EQ(DisplayMode, SCIENTIFIC);
    } else {
        EXPECT_TRUE(stayedOpen);
        // A refusal leaves two boxes, in this order: the warning owned by the dialog, then the
        // calculator's own notice, caused by the Cancel that followed.
        ExpectBox("Input Error", OutOfRange, QMessageBox::Warning, "X times 10 to the ...");
        ExpectBox("EEX", "Power not selected.", QMessageBox::Information, "Abacord");
        EXPECT_EQ(stack.X, 2.5);
        EXPECT_EQ(DisplayMode, ISFIXED);
    }
}

// A number is read from the start of the text, so "4x" gives 4, and zero is refused in either
// sign. "-100" is accepted as -10, which is what its first three characters say, while "100" has
// only three characters and is refused as beyond 99.
INSTANTIATE_TEST_SUITE_P(Texts, ExponentFieldText,
                         ::testing::Values(FieldCase{"3", true, 3}, FieldCase{"-2", true, -2},
                                           FieldCase{"99", true, 99}, FieldCase{"+99", true, 99},
                                           FieldCase{" 7", true, 7}, FieldCase{"-100", true, -10},
                                           FieldCase{"-99", true, -99}, FieldCase{"4x", true, 4},
                                           FieldCase{"0", false, 0}, FieldCase{"100", false, 0},
                                           FieldCase{"-0", false, 0}, FieldCase{"abc", false, 0},
                                           FieldCase{"", false, 0}, FieldCase{"-", false, 0}));

TEST_F(ExponentTest, ShowsTheResultInScientificForm) {
    // 2.5 times 10 to the 3 is 2500, shown with four decimals as 2.5000E+03.
    Type("2.5");
    AnswerWith([](QDialog* d) {
        SetEditText(d, DialogControl::ExponentField, "3");
        ClickControl(d, IDOK);
    });
    Press({KeyCode::Eex});
    EXPECT_EQ(stack.X, 2500);
    EXPECT_EQ(stack.Y, 2500);
    EXPECT_EQ(Display(), "2.5000E+03");
    EXPECT_EQ(Indicator(Indicator::DisplayFormat), "Fixed")
        << "the format indicator is left as it was";
}

TEST_F(ExponentTest, TheTypedNumberIsEnteredFirst) {
    // The typed 5 takes the place of the 1 in X. Entering it copies it to Y and moves the old Y,
    // 8, up to Z; the scaling then turns both X and Y into 0.05.
    SetStack(1, 8, 9, 0, 0);
    Type("5");
    AnswerWith([](QDialog* d) {
        SetEditText(d, DialogControl::ExponentField, "-2");
        ClickControl(d, IDOK);
    });
    Press({KeyCode::Eex});
    EXPECT_EQ(stack.X, Scaled(5, -2));
    EXPECT_EQ(stack.Y, stack.X);
    EXPECT_EQ(stack.Z, 8);
    EXPECT_EQ(Display(), "5.0000E-02");
}

TEST_F(ExponentTest, BeyondTheRangeEndsInError) {
    // The field accepts 99, but 20 times 10 to the 99 is 2E+100, which the calculator answers with
    // an error and a zero in X. The range of the power and the range of the result are thus
    // checked separately.
    SetStack(20, 20, 0, 0, 0);
    AnswerWith([](QDialog* d) {
        SetEditText(d, DialogControl::ExponentField, "99");
        ClickControl(d, IDOK);
    });
    Press({KeyCode::Eex});
    EXPECT_EQ(Display(), "Error");
    EXPECT_EQ(stack.X, 0);
}

TEST_F(ExponentTest, CancelSelectsNoPower) {
    SetStack(3, 3, 4, 0, 0);
    AnswerClicks({IDCANCEL});
    Press({KeyCode::Eex});
    ExpectBox("EEX", "Power not selected.", QMessageBox::Information, "Abacord");
    EXPECT_EQ(stack.X, 3);
    EXPECT_EQ(stack.Z, 4);
    EXPECT_EQ(DisplayMode, ISFIXED);

    // Goes on from the stack the first half left, 3, 3, 4. The 6 is entered before the dialog
    // opens, so the old Y, 3, is in Z even though no power was chosen.
    Type("6");
    AnswerClicks({IDCANCEL});
    Press({KeyCode::Eex});
    ExpectBox("EEX", "Power not selected.", QMessageBox::Information, "Abacord");
    EXPECT_EQ(stack.X, 6) << "the typed number stays entered";
    EXPECT_EQ(stack.Y, 6);
    EXPECT_EQ(stack.Z, 3);
    // ON means that number entry is over, so X is held in the stack and no longer as typed text.
    EXPECT_EQ(calc->LastKey, ON);
}

TEST_F(ExponentTest, TypedIntoTheFieldWithTheKeyboard) {
    SetStack(4, 4, 0, 0, 0);
    AnswerWith([](QDialog* d) {
        // The field opens with "2"; one Backspace empties it, and the keys that follow make it
        // "-3".
        EXPECT_EQ(EditText(d, DialogControl::ExponentField), "2");
        TypeKey(d, Qt::Key_Backspace);
        TypeKey(d, Qt::Key_Minus);
        TypeKey(d, Qt::Key_3);
        TypeKey(d, Qt::Key_Return);
    });
    Press({KeyCode::Eex});
    EXPECT_EQ(stack.X, Scaled(4, -3));
}

// The field's "2" is selected when the dialog opens, so what is typed replaces it.
TEST_F(ExponentTest, TypingReplacesTheTwo) {
    Type("1");
    AnswerWith([](QDialog* d) {
        // Had the 5 been added to the "2" instead of replacing it, the power would be 25 or 52 and
        // not the 5 expected below.
        TypeKey(d, Qt::Key_5);
        TypeKey(d, Qt::Key_Return);
    });
    Press({KeyCode::Eex});
    EXPECT_EQ(Display(), "1.0000E+05");
    EXPECT_EQ(stack.X, Scaled(1, 5));
}

// After the refusal the field has the keyboard again, so the exponent can be typed anew.
TEST_F(ExponentTest, ARefusalGivesTheKeyboardBackToTheField) {
    SetStack(4, 4, 0, 0, 0);
    AnswerWith([](QDialog* d) {
        SetEditText(d, DialogControl::ExponentField, "0");
        TypeKey(d, Qt::Key_Return);
        // The warning box took the focus. TypeKey sends keys to the dialog itself while the focus
        // is elsewhere, so the wait has to come before the next key for the field to receive it.
        EXPECT_TRUE(WaitUntilActive(d));
        TypeKey(d, Qt::Key_Backspace);
        TypeKey(d, Qt::Key_5);
        TypeKey(d, Qt::Key_Return);
    });
    Press({KeyCode::Eex});
    // No "Power not selected." box is expected here, because the second try is accepted: 4 becomes
    // 400000.
    ExpectBox("Input Error", OutOfRange, QMessageBox::Warning, "X times 10 to the ...");
    EXPECT_EQ(stack.X, Scaled(4, 5));
}

}  // namespace
