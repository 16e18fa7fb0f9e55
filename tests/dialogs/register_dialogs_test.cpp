// Storing X into a register and recalling it, through the Store and Recall dialogs.

#include "core/terms/keys.h"
#include "resources/window_ids.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

// Expected from both dialogs, Recall included, in the same words.
const std::string PickARegister = "Please pick a register to store into, or choose Cancel to exit.";

using RegisterTest = DialogTest;

// Serves as the check that nothing was stored, which works because the registers start at zero.
// The comparison is exact, so even a tiny leftover value counts as stored.
bool AllRegistersZero() {
    for (double r : Reg) {
        if (r != 0) return false;
    }
    return true;
}

TEST_F(RegisterTest, StoreEntersTheNumberAndRecallPushesItBack) {
    SetStack(1, 1, 2, 3, 4);
    Type("5");
    // The register buttons have consecutive ids, so the first id plus n is the button of register
    // n.
    AnswerClicks({DialogControl::StoreRegister00 + 7, IDOK});
    Press({KeyCode::Store});
    EXPECT_EQ(Reg[7], 5);
    ExpectStack(5, 5, 1, 2, 3);  // lifted as by ENTER
    EXPECT_EQ(Display(), "5.0000");

    // Entering 9 makes the stack 9, 9, 5, 1, 2. The recall then puts 5 into both X and Y and lifts
    // the rest, giving 5, 5, 9, 5, 1; the 2 falls off the end.
    Type("9\r");
    AnswerClicks({DialogControl::RecallRegister00 + 7, IDOK});
    Press({KeyCode::Recall});
    ExpectStack(5, 5, 9, 5, 1);
    EXPECT_EQ(Display(), "5.0000");
    EXPECT_EQ(calc->LastKey, ON);
}

TEST_F(RegisterTest, StoreOfAComputedResultDoesNotLift) {
    SetStack(0, 0, 7, 8, 9);
    // 2 ENTER 3 + leaves a finished 5 in X. No number is being typed, so Store has nothing to
    // enter and the stack must match the copy taken next.
    Type("2\r3+");
    const Tstack before = stack;
    AnswerClicks({DialogControl::StoreRegister00, IDOK});
    Press({KeyCode::Store});
    EXPECT_EQ(Reg[0], 5);
    ExpectStack(before.X, before.Y, before.Z, before.T, before.S);
}

// The typed number is entered whatever the answer: 1, 1, 2, 3, 4 becomes 6, 6, 1, 2, 3 even though
// the dialog is cancelled and register 3 stays at zero.
TEST_F(RegisterTest, CancelledStoreStillEntersTheNumber) {
    SetStack(1, 1, 2, 3, 4);
    Type("6");
    AnswerClicks({DialogControl::StoreRegister00 + 3, IDCANCEL});
    Press({KeyCode::Store});
    EXPECT_TRUE(AllRegistersZero());
    ExpectStack(6, 6, 1, 2, 3);
    EXPECT_EQ(Display(), "6.0000");
    Type("7");
    EXPECT_EQ(Display(), "7") << "the next digit starts a new number";
}

// Lets one test run against both dialogs, which differ here in title, key and first button id. The
// title also names the case when a failure is printed.
struct RegisterDialogCase {
    const char* title;
    int key;
    int firstButton;
};

void PrintTo(const RegisterDialogCase& c, std::ostream* os) {
    *os << c.title;
}

class EitherRegisterDialog : public DialogTest,
                             public ::testing::WithParamInterface<RegisterDialogCase> {};

TEST_P(EitherRegisterDialog, RefusesOkWithoutAChoice) {
    SetStack(4, 4, 3, 2, 1);
    bool stayedOpen = false;
    bool noneCheckedAtFirst = true;
    AnswerWith([&](QDialog* d) {
        // Covers registers 0 to 19. The &= keeps the result false once a checked button has been
        // met, whatever follows.
        for (int n = 0; n < 20; ++n)
            noneCheckedAtFirst &= !IsChecked(d, GetParam().firstButton + n);
        ClickControl(d, IDOK);
        // Read before Cancel, which closes the dialog in either case.
        stayedOpen = d->isVisible();
        ClickControl(d, IDCANCEL);
    });
    Press({GetParam().key});
    EXPECT_TRUE(noneCheckedAtFirst);
    EXPECT_TRUE(stayedOpen);
    ExpectBox("Can't Leave Yet", PickARegister, QMessageBox::Critical, GetParam().title);
    EXPECT_TRUE(AllRegistersZero());
    ExpectStack(4, 4, 3, 2, 1);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EitherRegisterDialog,
                         ::testing::Values(RegisterDialogCase{"Store", KeyCode::Store,
                                                              DialogControl::StoreRegister00},
                                           RegisterDialogCase{"Recall", KeyCode::Recall,
                                                              DialogControl::RecallRegister00}));

TEST_F(RegisterTest, TheLastRegisterClickedIsTheOneUsed) {
    Type("5");
    bool firstCleared = false;
    AnswerWith([&](QDialog* d) {
        ClickControl(d, DialogControl::StoreRegister00 + 3);
        ClickControl(d, DialogControl::StoreRegister00 + 12);
        // Both buttons are looked at while the dialog is still open; afterwards just the stored
        // values could be checked.
        firstCleared = !IsChecked(d, DialogControl::StoreRegister00 + 3) &&
                       IsChecked(d, DialogControl::StoreRegister00 + 12);
        ClickControl(d, IDOK);
    });
    Press({KeyCode::Store});
    EXPECT_TRUE(firstCleared);
    EXPECT_EQ(Reg[3], 0);
    EXPECT_EQ(Reg[12], 5);

    // Gives register 3 a value of its own, so that a recall from the wrong register would yield 3
    // instead of 5.
    Reg[3] = 3;
    AnswerClicks({DialogControl::RecallRegister00 + 3, DialogControl::RecallRegister00 + 12, IDOK});
    Press({KeyCode::Recall});
    EXPECT_EQ(stack.X, 5);
}

TEST_F(RegisterTest, RecallWhileTypingDropsTheDigitsOnOkOnly) {
    Reg[4] = 8.5;
    Type("12");
    // Cancelling a recall, unlike cancelling a store, does not enter the number: the 12 stays open
    // and the next 3 makes it 123.
    AnswerClicks({DialogControl::RecallRegister00 + 4, IDCANCEL});
    Press({KeyCode::Recall});
    EXPECT_EQ(Display(), "12");
    Type("3\r");
    EXPECT_EQ(stack.X, 123) << "typing went on after Cancel";

    // X and Y are 123 at this point. The recall fills both with 8.5 and moves 123 to Z; had the 45
    // been entered first, Z would be 45.
    Type("45");
    AnswerClicks({DialogControl::RecallRegister00 + 4, IDOK});
    Press({KeyCode::Recall});
    EXPECT_EQ(Display(), "8.5000");
    EXPECT_EQ(stack.X, 8.5);
    EXPECT_EQ(stack.Z, 123) << "the typed 45 never reached the stack";
    Type("6");
    EXPECT_EQ(Display(), "6");
}

TEST_F(RegisterTest, RecallOfANeverStoredRegisterPushesZero) {
    SetStack(4, 4, 3, 2, 1);
    // Register 19 is the last one, so this also tries the upper end of the range. Zero is pushed
    // like any other value: 4, 4, 3, 2, 1 becomes 0, 0, 4, 3, 2.
    AnswerClicks({DialogControl::RecallRegister00 + 19, IDOK});
    Press({KeyCode::Recall});
    ExpectStack(0, 0, 4, 3, 2);
    EXPECT_EQ(Display(), "0.0000");
}

TEST_F(RegisterTest, RegistersKeepDoublePrecisionOnly) {
    // Two thirds has no exact binary form, so its long double and double values differ wherever
    // long double is the wider type.
    Type("2\r3/");
    const long double third = stack.X;
    const double nearest = static_cast<double>(third);
    // Guards the premise: where both types have the same precision the later checks would pass
    // without proving anything, so the test stops here.
    ASSERT_NE(third, static_cast<long double>(nearest)) << "needs a value finer than a double";
    AnswerClicks({DialogControl::StoreRegister00 + 5, IDOK});
    Press({KeyCode::Store});
    AnswerClicks({DialogControl::RecallRegister00 + 5, IDOK});
    Press({KeyCode::Recall});
    EXPECT_EQ(Reg[5], nearest);
    // An exact comparison: the recalled X equals the rounded double, and the finer digits that X
    // held before the store are gone.
    EXPECT_EQ(stack.X, static_cast<long double>(nearest));
}

// Tab reaches the registers after OK and Cancel; the arrows move the choice once made.
TEST_F(RegisterTest, StoreByKeyboard) {
    Type("5");
    AnswerWith([](QDialog* d) {
        TypeKey(d, Qt::Key_Tab);
        TypeKey(d, Qt::Key_Tab);
        TypeKey(d, Qt::Key_Space);
        TypeKey(d, Qt::Key_Right);
        TypeKey(d, Qt::Key_Return);
    });
    Press({KeyCode::Store});
    // Space picks register 0 and Right moves the choice on to register 5, so one step right is
    // five registers further. Register 0 must stay empty, as the choice has left it before Return.
    EXPECT_EQ(Reg[0], 0);
    EXPECT_EQ(Reg[5], 5);
}

}  // namespace
