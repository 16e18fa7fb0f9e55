// How each dialog ends: Enter chooses OK, which asks the dialog first; Escape, the close box
// and Cancel end it at once, whatever has been chosen.

#include <QTest>
#include <tuple>

#include "core/terms/keys.h"
#include "platform/window_objects.h"
#include "resources/window_ids.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/wait_until.h"

namespace {

// Each row is one dialog. The three functions are plain pointers, so their lambdas capture nothing
// and work through globals such as stack and Reg. After prepare, applied must still be false, or
// the endings that should change nothing would fail.
struct DialogCase {
    const char* name;
    int key;
    void (*prepare)();
    void (*choose)(QDialog*);  // a choice that OK accepts
    bool (*applied)();         // that choice has reached the calculator
};

enum class Ending { EnterKey, EscapeKey, CloseBox, CancelButton };

const char* NameOf(Ending e) {
    switch (e) {
        case Ending::EnterKey: return "EnterKey";
        case Ending::EscapeKey: return "EscapeKey";
        case Ending::CloseBox: return "CloseBox";
        case Ending::CancelButton: return "CancelButton";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

// The two keys go through TypeKey to the widget with the focus, while the close box is stood for
// by QWidget::close.
void End(QDialog* d, Ending e) {
    switch (e) {
        case Ending::EnterKey: TypeKey(d, Qt::Key_Return); break;
        case Ending::EscapeKey: TypeKey(d, Qt::Key_Escape); break;
        case Ending::CloseBox: d->close(); break;
        case Ending::CancelButton: ClickControl(d, IDCANCEL); break;
    }
}

// Each prepared value makes the effect of OK visible: 5 in X must arrive in Reg[0], 42 in Reg[0]
// must arrive in X, and 5 scaled by the power 3 must give 5000.
const DialogCase Dialogs[] = {
    {"Store", KeyCode::Store,
     [] {
         stack = Tstack{5, 5, 0, 0, 0};
     },
     [](QDialog* d) { ClickControl(d, DialogControl::StoreRegister00); },
     [] { return Reg[0] == 5; }},
    {"Recall", KeyCode::Recall, [] { Reg[0] = 42; },
     [](QDialog* d) { ClickControl(d, DialogControl::RecallRegister00); },
     [] { return stack.X == 42; }},
    {"Preferences", KeyCode::Preferences, [] {},
     [](QDialog* d) {
         // Only the angle mode is checked afterwards. Nothing is prepared for this row, so it
         // relies on the calculator not starting in RAD.
         ClickControl(d, DialogControl::Radians);
         ClickControl(d, DialogControl::Scientific);
     },
     [] { return Mode == RAD; }},
    {"Exponent", KeyCode::Eex,
     [] {
         stack = Tstack{5, 5, 0, 0, 0};
     },
     [](QDialog* d) { SetEditText(d, DialogControl::ExponentField, "3"); },
     [] { return stack.X == 5000; }},
};

using EndingCase = std::tuple<DialogCase, Ending>;

class DialogEnding : public DialogTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(DialogEnding, OnlyEnterAppliesTheChoice) {
    const DialogCase& dialog = std::get<0>(GetParam());
    const Ending ending = std::get<1>(GetParam());
    dialog.prepare();
    // The answer has to be queued before Press, since that key opens the dialog it is meant for.
    AnswerWith([&](QDialog* d) {
        dialog.choose(d);
        End(d, ending);
    });
    Press({dialog.key});
    // Compares both ways: the choice must have arrived after Enter and must not have arrived after
    // the other three endings.
    EXPECT_EQ(dialog.applied(), ending == Ending::EnterKey);
    // Of the four dialogs, the exponent one is expected to be followed by a message when it ends
    // without a power.
    if (dialog.key == KeyCode::Eex && ending != Ending::EnterKey) {
        ExpectBox("EEX", "Power not selected.", QMessageBox::Information, "Abacord");
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogEnding,
                         ::testing::Combine(::testing::ValuesIn(Dialogs),
                                            ::testing::Values(Ending::EnterKey, Ending::EscapeKey,
                                                              Ending::CloseBox,
                                                              Ending::CancelButton)),
                         [](const auto& info) {
                             // Joins the two names, as in StoreEnterKey. GoogleTest wants unique
                             // names without spaces, which binds the names in the table too.
                             return std::string(std::get<0>(info.param).name) +
                                    NameOf(std::get<1>(info.param));
                         });

// The keypad takes the keyboard again once a dialog is over.
TEST_F(DialogTest, TheKeypadIsActiveAgainAfterADialog) {
    keypad->Show();
    QWidget* top = TopWidgetOf(keypad->HWindow);
    // The keypad must be active before the dialog opens, or the last check would not show that it
    // became active again.
    ASSERT_TRUE(WaitUntilActive(top));
    AnswerWith([](QDialog* d) { TypeKey(d, Qt::Key_Escape); });
    Press({KeyCode::Store});
    EXPECT_TRUE(WaitUntilActive(top));
}

}  // namespace
