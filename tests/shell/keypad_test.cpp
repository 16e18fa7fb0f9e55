// The keypad window at work: clicks, accelerators with the pressed look of their buttons,
// keyboard-only use, the About box and the pointer shape after a command.

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QTest>

#include "core/terms/keys.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/wait_until.h"

namespace {

using Ints = std::vector<int>;

// The flash is over before KeyClick returns: by then the code stands once in flashed, the digit is
// in the display and the button is up again.
TEST_F(KeypadTest, AcceleratorFlashesItsButtonThenEnters) {
    KeyClick(Client(), Qt::Key_5, {}, "5");
    EXPECT_EQ(flashed, Ints{KeyCode::Five});
    EXPECT_EQ(Display(), "5");
    EXPECT_FALSE(Button(KeyCode::Five)->isDown());
}

// A real click already shows the button down, so nothing is added to flashed; the accelerator in
// the test above has to show that look itself.
TEST_F(KeypadTest, ClickEntersWithoutAFlash) {
    QTest::mouseClick(Button(KeyCode::Five), Qt::LeftButton);
    EXPECT_EQ(Display(), "5");
    EXPECT_TRUE(flashed.empty());
}

// Press sends a code without leaving a trace in flashed, so ToHours stands there alone although
// SHIFT was pressed first. SHIFT back at 0 shows that the code went on to run.
TEST_F(KeypadTest, HFlashesHrAndReachesItsCode) {
    Press({KeyCode::Shift});
    KeyClick(Client(), Qt::Key_H, {}, "h");
    EXPECT_EQ(flashed, Ints{KeyCode::ToHours});
    EXPECT_EQ(calc->shf, 0);
}

// Return and Down stand for picture keys, which have no push button to show pressed. Roll down
// moves Y into X and the old X to S, so X reads 2 again because Return left a 2 in Y as well.
TEST_F(KeypadTest, EnterAndTheBitmapKeysFlashNoButton) {
    Type("2");
    KeyClick(Client(), Qt::Key_Return, {}, "\r");
    KeyClick(Client(), Qt::Key_Down);
    EXPECT_TRUE(flashed.empty());
    EXPECT_EQ(stack.X, 2);
    EXPECT_EQ(stack.S, 2) << "roll down took X to the bottom";
}

// The sequence is one calculation: 3 Enter 4 minus gives -1, Right turns it into 1, and Enter and
// plus add that 1 to itself for 2. Button 5 holds the focus throughout, so a Return or arrow key
// that the button or Qt's focus handling took for itself would break a result.
TEST_F(KeypadTest, KeyboardOnlySessionNeverMovesTheFocus) {
    Activate();
    Button(KeyCode::Five)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Button(KeyCode::Five));
    // The focus widget is looked up anew at each call, as the system does for real typing. A key
    // that moved the focus would therefore send the next one to the wrong place and not pass
    // unnoticed.
    auto key = [](Qt::Key k, Qt::KeyboardModifiers m, const char* text) {
        KeyClick(QApplication::focusWidget(), k, m, text);
    };
    key(Qt::Key_3, Qt::KeypadModifier, "3");
    key(Qt::Key_Return, {}, "\r");
    key(Qt::Key_4, Qt::KeypadModifier, "4");
    key(Qt::Key_Minus, Qt::KeypadModifier, "-");
    EXPECT_EQ(Display(), "-1.0000");
    key(Qt::Key_Right, {}, "");
    EXPECT_EQ(Display(), "1.0000");
    key(Qt::Key_Enter, Qt::KeypadModifier, "\r");
    key(Qt::Key_Plus, Qt::KeypadModifier, "+");
    EXPECT_EQ(Display(), "2.0000");
    EXPECT_EQ(QApplication::focusWidget(), Button(KeyCode::Five)) << "no key above moved the focus";

    key(Qt::Key_Tab, {}, "\t");
    EXPECT_EQ(QApplication::focusWidget(), Button(KeyCode::Six)) << "Tab still moves it";
}

// A screen reader reads the About box's texts with it, and hears the keypad, not its first
// button, once the box closes: the keyboard is on the keypad itself.
TEST_F(KeypadTest, TheAboutBoxIsDescribedByItsTextsAndHandsTheKeyboardToTheKeypad) {
    Activate();
    ASSERT_EQ(QApplication::focusWidget(), Client());
    QString description;
    // The answer has to be in place before the key is pressed, because the box is modal and Press
    // comes back after it has closed. What the box shows is copied into a local variable, to be
    // checked once it is gone.
    modals->Answer([&](QDialog* about) {
        description = about->accessibleDescription();
        ClickControl(about, IDOK);
    });
    Press({KeyCode::About});
    EXPECT_EQ(description, "Abacord, Version 1.10");
    // The keypad is made the active window again from the event loop.
    EXPECT_TRUE(WaitUntil([this] { return QApplication::focusWidget() == Client(); }, 2000))
        << "the keyboard is on " << QApplication::focusWidget();
}

// A key event as the tests send it; name is there for the failure trace. The text is given
// separately from the key because a control key carries a control character: Ctrl+P has 0x10, P
// being the 16th letter.
struct QuietKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};

// The number 12 is left open on purpose: the display reads 12 while stack.X is still 1 and LastKey
// is OFF. A key that ran an operation would close the entry or shift the stack, whose values tell
// X, Z and S apart.
TEST_F(KeypadTest, KeysWithoutAnOperationOnlyCancelShift) {
    const QuietKey keys[] = {
        {"G", Qt::Key_G, Qt::ShiftModifier, "G"},
        {"_", Qt::Key_Underscore, Qt::ShiftModifier, "_"},
        {"U", Qt::Key_U, {}, "u"},
        {"N", Qt::Key_N, {}, "n"},
        {"L", Qt::Key_L, {}, "l"},
        {"F1", Qt::Key_F1, {}, ""},
        {"F2", Qt::Key_F2, {}, ""},
        {"F3", Qt::Key_F3, {}, ""},
        {"F4", Qt::Key_F4, {}, ""},
        {"F5", Qt::Key_F5, {}, ""},
        {"F6", Qt::Key_F6, {}, ""},
        {"F7", Qt::Key_F7, {}, ""},
        {"F8", Qt::Key_F8, {}, ""},
        {"F9", Qt::Key_F9, {}, ""},
    };
    SetStack(1, 1, 2, 3, 4);
    Type("12");
    for (const QuietKey& k : keys) {
        SCOPED_TRACE(k.name);
        // The Shift key that types a capital arms SHIFT by itself.
        if (!(k.modifiers & Qt::ShiftModifier)) Press({KeyCode::Shift});
        KeyClick(Client(), k.key, k.modifiers, k.text);
        EXPECT_EQ(calc->shf, 0);
        EXPECT_EQ(Indicator(Indicator::Shift), " ");
        EXPECT_EQ(Display(), "12");
        EXPECT_EQ(calc->LastKey, OFF);
        EXPECT_EQ(stack.X, 1);
        EXPECT_EQ(stack.Z, 2);
        EXPECT_EQ(stack.S, 4);
    }
    // G and _ carry the Shift modifier and account for the two codes. The other twelve keys get
    // SHIFT through Press, which adds nothing to flashed.
    EXPECT_EQ(flashed, Ints({KeyCode::Shift, KeyCode::Shift}))
        << "only the Shift button, from the two Shift keys";
}

TEST_F(KeypadTest, ControlKeysReachTheirButtons) {
    const QuietKey keys[] = {
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, "\x10"},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "\x18"},
        {"Ctrl+L", Qt::Key_L, Qt::ControlModifier, "\x0c"},
    };
    // Matched to keys by index, so both arrays must keep the same order and length.
    const int codes[] = {KeyCode::Percent, KeyCode::Factorial, KeyCode::Clx};
    for (size_t i = 0; i < std::size(keys); ++i) {
        SCOPED_TRACE(keys[i].name);
        // Emptied in each round, so that the comparison sees the code of the current key alone.
        flashed.clear();
        Press({KeyCode::Shift});
        KeyClick(Client(), keys[i].key, keys[i].modifiers, keys[i].text);
        EXPECT_EQ(flashed, Ints{codes[i]});
        EXPECT_EQ(calc->shf, 0);
    }
    // The loop checks which button answers; this checks the effect. An open entry of 12 gives way
    // to 0.0000, the formatted zero of a cleared X.
    Type("12");
    KeyClick(Client(), Qt::Key_L, Qt::ControlModifier, "\x0c");
    EXPECT_EQ(Display(), "0.0000") << "Ctrl+L is Clx";
}

// The keys are sent from inside the answer, while the box is open. The display is read twice:
// shown proves that nothing got through at the time, the later check that the 5 was not held back
// and entered afterwards. LastKey still OFF means Return did not close the entry either.
TEST_F(KeypadTest, AcceleratorsWaitWhileTheAboutBoxIsOpen) {
    Type("7");
    std::string shown;
    modals->Answer([&](QDialog* about) {
        KeyClick(Client(), Qt::Key_5, {}, "5");
        KeyClick(Client(), Qt::Key_Return, {}, "\r");
        shown = Display();
        ClickControl(about, 1);
    });
    Press({KeyCode::About});
    EXPECT_EQ(shown, "7");
    EXPECT_EQ(Display(), "7");
    EXPECT_EQ(calc->LastKey, OFF);
}

TEST_F(KeypadTest, AKeyOpensTheAboutBoxAndEnterClosesIt) {
    std::string caption;
    QStringList texts;
    bool iconShown = false;
    modals->Answer([&](QDialog* about) {
        caption = about->windowTitle().toStdString();
        for (const QLabel* label : about->findChildren<QLabel*>()) {
            // The picture sits in a label of its own without text, so empty texts are left out and
            // the list holds the two lines of wording.
            if (!label->text().isEmpty()) texts << label->text();
            if (!label->pixmap().isNull()) iconShown = true;
        }
        QTest::keyClick(about, Qt::Key_Return);
    });
    KeyClick(Client(), Qt::Key_A, {}, "a");
    // An answer leaves the queue when a box takes it, so an empty queue proves that the box opened
    // and the lambda ran.
    EXPECT_TRUE(modals->answers.empty()) << "no About box";
    EXPECT_EQ(caption, "About Abacord    ");
    EXPECT_EQ(texts, QStringList({"Abacord", "Version 1.10"}));
    EXPECT_TRUE(iconShown);
    EXPECT_TRUE(flashed.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Enter closed the About box";
}

TEST_F(KeypadTest, HandPointerAfterACommandUntilThePointerMoves) {
    QTest::mouseClick(Button(KeyCode::Five), Qt::LeftButton);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    // A second command without a mouse move in between. Qt stacks override cursors, so if both
    // commands had pushed one, a single move that takes off one would leave the hand in place and
    // the last check would fail.
    KeyClick(Client(), Qt::Key_5, {}, "5");
    // Built by hand and sent straight to the client area, so the result does not depend on where
    // the real pointer is.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Client()->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Client(), &move);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
