// The keyboard accelerators: which key sends which command, and when keys are not offered.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <ostream>

#include "core/terms/keys.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Sends key events to the client widget and compares the commands that the window collects, in
// order, with an expected list. Two parameterised suites work from tables: one clicks keys through
// KeyClick, the other builds its events by hand so that they also carry the native key symbol. The
// whole list is compared, so an extra, missing or reordered command fails, and an empty list
// states that the key sends nothing. The last tests cover the conditions under which a key that
// normally sends a command must send none.
struct KeyCase {
    std::string name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::vector<int> commands;  // in the order sent; the Shift key itself sends 154
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase.
// Without it a failure would show the parameter as raw bytes instead of the key's name.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// Short names for the tables. Shift here is a Qt modifier flag, while KeyCode::Shift in the
// expected lists is the command sent by the Shift key itself, so the two must not be swapped.
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers Pad = Qt::KeypadModifier;

std::vector<KeyCase> KeyCases() {
    // Many rows are near twins that differ in one property. A capital H with no modifier, as Caps
    // Lock gives it, sends ToHours, yet Shift+H sends the Shift command alone. With D it is the
    // other way round: the capital sends ToRadians with or without Shift, and the small d sends
    // nothing. Ctrl+P is listed with both its control character and a plain p, since the command
    // must not depend on which text arrives.
    std::vector<KeyCase> cases = {
        {"underscore", Qt::Key_Underscore, Shift, "_", {KeyCode::Shift, KeyCode::Underscore}},
        {"Ctrl+P", Qt::Key_P, Ctrl, "\x10", {KeyCode::Percent}},
        {"Ctrl+P without its character", Qt::Key_P, Ctrl, "p", {KeyCode::Percent}},
        {"Ctrl+X", Qt::Key_X, Ctrl, "\x18", {KeyCode::Factorial}},
        {"Ctrl+L", Qt::Key_L, Ctrl, "\x0c", {KeyCode::Clx}},
        {"h", Qt::Key_H, None, "h", {KeyCode::ToHours}},
        {"H with Caps Lock", Qt::Key_H, None, "H", {KeyCode::ToHours}},
        {"Shift+H", Qt::Key_H, Shift, "H", {KeyCode::Shift}},
        {"Alt+H", Qt::Key_H, Alt, "h", {}},
        {"Ctrl+H", Qt::Key_H, Ctrl, "\x08", {}},
        {"x", Qt::Key_X, None, "x", {KeyCode::Exchange}},
        {"Shift+D", Qt::Key_D, Shift, "D", {KeyCode::Shift, KeyCode::ToRadians}},
        {"D with Caps Lock", Qt::Key_D, None, "D", {KeyCode::ToRadians}},
        {"d", Qt::Key_D, None, "d", {}},
        {"Shift+G", Qt::Key_G, Shift, "G", {KeyCode::Shift, KeyCode::LetterG}},
        {"g", Qt::Key_G, None, "g", {}},
        {"keypad 7", Qt::Key_7, Pad, "7", {KeyCode::Seven}},
        {"Ctrl+5", Qt::Key_5, Ctrl, "5", {}},
        {"percent", Qt::Key_Percent, Shift, "%", {KeyCode::Shift, KeyCode::Reciprocal}},
        {"Backspace", Qt::Key_Backspace, None, "\b", {KeyCode::Backspace}},
        {"Return", Qt::Key_Return, None, "\r", {KeyCode::Enter}},
        {"keypad Enter", Qt::Key_Enter, Pad, "\r", {KeyCode::Enter}},
        {"Shift+Return", Qt::Key_Return, Shift, "\r", {KeyCode::Shift}},
        {"keypad /", Qt::Key_Slash, Pad, "/", {KeyCode::Divide}},
        {"keypad *", Qt::Key_Asterisk, Pad, "*", {KeyCode::Multiply}},
        {"keypad -", Qt::Key_Minus, Pad, "-", {KeyCode::Subtract}},
        {"keypad +", Qt::Key_Plus, Pad, "+", {KeyCode::Add}},
        {"keypad .", Qt::Key_Period, Pad, ".", {KeyCode::Point}},
        {"main keyboard -", Qt::Key_Minus, None, "-", {KeyCode::Subtract}},
        {"main keyboard /", Qt::Key_Slash, None, "/", {KeyCode::Divide}},
        {"main keyboard .", Qt::Key_Period, None, ".", {KeyCode::Point}},
        {"main keyboard ,", Qt::Key_Comma, None, ",", {KeyCode::Point}},
        {"Ctrl+,", Qt::Key_Comma, Ctrl, ",", {}},
        {"s", Qt::Key_S, None, "s", {KeyCode::Store}},
        {"r", Qt::Key_R, None, "r", {KeyCode::Recall}},
        {"e", Qt::Key_E, None, "e", {KeyCode::Eex}},
        {"u", Qt::Key_U, None, "u", {KeyCode::LetterU}},
        {"p", Qt::Key_P, None, "p", {KeyCode::Preferences}},
        {"a", Qt::Key_A, None, "a", {KeyCode::About}},
        {"n", Qt::Key_N, None, "n", {KeyCode::LetterN}},
        {"l", Qt::Key_L, None, "l", {KeyCode::LetterL}},
        {"F10", Qt::Key_F10, None, "", {}},
        {"F11", Qt::Key_F11, None, "", {KeyCode::SigmaMinus}},
        {"F12", Qt::Key_F12, None, "", {KeyCode::SigmaPlus}},
        {"Insert", Qt::Key_Insert, None, "", {KeyCode::SquareRoot}},
        {"Home", Qt::Key_Home, None, "", {KeyCode::Log}},
        {"keypad Home", Qt::Key_Home, Pad, "", {KeyCode::Log}},
        {"Page Up", Qt::Key_PageUp, None, "", {KeyCode::Ln}},
        {"Delete", Qt::Key_Delete, None, "\x7f", {KeyCode::Sin}},
        {"End", Qt::Key_End, None, "", {KeyCode::Cos}},
        {"Page Down", Qt::Key_PageDown, None, "", {KeyCode::Tan}},
        {"Left", Qt::Key_Left, None, "", {KeyCode::Reciprocal}},
        {"Up", Qt::Key_Up, None, "", {KeyCode::Eex}},
        {"Right", Qt::Key_Right, None, "", {KeyCode::ChangeSign}},
        {"Down", Qt::Key_Down, None, "", {KeyCode::RollDown}},
        {"Ctrl+Down", Qt::Key_Down, Ctrl, "", {}},
        {"Shift", Qt::Key_Shift, None, "", {KeyCode::Shift}},
        {"Shift with Ctrl held", Qt::Key_Shift, Ctrl, "", {}},
        {"Space", Qt::Key_Space, None, " ", {}},
        {"Tab", Qt::Key_Tab, None, "\t", {}},
    };
    // The digit keys and their commands both run upwards without gaps, so one offset serves for
    // key, text and command: digit 7 gives Qt::Key_7, the text "7" and command 48 + 7 = 55, the
    // character code of 7.
    for (int digit = 0; digit <= 9; ++digit) {
        const QString text(QChar('0' + digit));
        cases.push_back({"digit " + text.toStdString(),
                         static_cast<Qt::Key>(Qt::Key_0 + digit),
                         None,
                         text,
                         {48 + digit}});
    }
    // F1 to F9 send 112 to 120; F3, for example, gives 111 + 3 = 114. The loop stops at 9 because
    // the keys after it do not follow this rule: the table above expects nothing from F10 and the
    // sigma commands from F11 and F12.
    for (int f = 1; f <= 9; ++f) {
        cases.push_back({"F" + std::to_string(f),
                         static_cast<Qt::Key>(Qt::Key_F1 + f - 1),
                         None,
                         "",
                         {111 + f}});
    }
    return cases;
}

// RecorderTest already brings in testing::Test, so the parameter is added with WithParamInterface.
// TestWithParam would bring in a second Test base.
class AcceleratorKey : public RecorderTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AcceleratorKey, SendsItsCommand) {
    const KeyCase& c = GetParam();
    KeyClick(Client(), c.key, c.modifiers, c.text);
    EXPECT_EQ(window.commands, c.commands);
}

INSTANTIATE_TEST_SUITE_P(TableCalc, AcceleratorKey, ::testing::ValuesIn(KeyCases()));

// A key as the xcb and wayland platforms deliver it: the XKB key symbol as the native
// virtual key, Shift going down first as its own key.
struct PlatformKeyCase {
    std::string name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;  // Shift, or none
    bool keypad;                      // xcb adds Qt's keypad modifier, wayland does not
    QString text;
    // Handed to the event as its native virtual key. It tells a keypad key from the main keyboard
    // even without the keypad modifier: plus is 0xffab on the keypad and 0x2b on the main
    // keyboard.
    quint32 keysym;
    // Holds for both deliveries, so a row cannot expect different commands from xcb and wayland.
    std::vector<int> commands;
};

void PrintTo(const PlatformKeyCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr quint32 XkbShiftL = 0xffe1;

void SendPlatformKey(QWidget* widget, QEvent::Type type, Qt::Key key,
                     Qt::KeyboardModifiers modifiers, const QString& text, quint32 keysym) {
    // The three numbers after the modifiers are the native scan code, virtual key and modifiers.
    // All are plain integers, so a key symbol put in the wrong place would still compile.
    // sendEvent delivers before it returns, which is why the event can live on the stack and the
    // commands can be checked straight afterwards.
    QKeyEvent event(type, key, modifiers, 0, keysym, 0, text);
    QApplication::sendEvent(widget, &event);
}

class PlatformKey : public RecorderTest, public ::testing::WithParamInterface<PlatformKeyCase> {
  protected:
    // Plays one full keystroke, with the keypad modifier, if given, added to the key's own.
    // "German slash" becomes four events: Shift down, slash down, slash up, Shift up. A row
    // without Shift sends only the middle two.
    void Click(Qt::KeyboardModifiers keypad) {
        const PlatformKeyCase& c = GetParam();
        const bool shift = (c.modifiers & Qt::ShiftModifier) != 0;
        // A modifier key's event carries the state from before the change: no modifier as Shift
        // goes down, and Shift still set as it comes up below.
        if (shift) SendPlatformKey(Client(), QEvent::KeyPress, Qt::Key_Shift, None, {}, XkbShiftL);
        SendPlatformKey(Client(), QEvent::KeyPress, c.key, c.modifiers | keypad, c.text, c.keysym);
        SendPlatformKey(Client(), QEvent::KeyRelease, c.key, c.modifiers | keypad, c.text,
                        c.keysym);
        if (shift) {
            SendPlatformKey(Client(), QEvent::KeyRelease, Qt::Key_Shift, Shift, {}, XkbShiftL);
        }
    }
};

TEST_P(PlatformKey, SendsItsCommandOnX11AndWayland) {
    const PlatformKeyCase& c = GetParam();
    {
        SCOPED_TRACE("xcb");
        // For KP_Add this pass sends the keypad modifier and the next one does not, with the same
        // key symbol in both. Rows whose keypad flag is false send identical events twice.
        Click(c.keypad ? Pad : None);
        EXPECT_EQ(window.commands, c.commands);
    }
    // Click appends to the recorded commands, so without this the second pass would be compared
    // with both passes together.
    window.commands.clear();
    {
        SCOPED_TRACE("wayland");
        Click(None);
        EXPECT_EQ(window.commands, c.commands);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keysyms, PlatformKey,
    ::testing::Values(
        PlatformKeyCase{"KP_Add", Qt::Key_Plus, None, true, "+", 0xffab, {KeyCode::Add}},
        PlatformKeyCase{"KP_Subtract", Qt::Key_Minus, None, true, "-", 0xffad, {KeyCode::Subtract}},
        PlatformKeyCase{
            "KP_Multiply", Qt::Key_Asterisk, None, true, "*", 0xffaa, {KeyCode::Multiply}},
        PlatformKeyCase{"KP_Divide", Qt::Key_Slash, None, true, "/", 0xffaf, {KeyCode::Divide}},
        PlatformKeyCase{"KP_Decimal", Qt::Key_Period, None, true, ".", 0xffae, {KeyCode::Point}},
        PlatformKeyCase{"KP_Separator", Qt::Key_Comma, None, true, ",", 0xffac, {KeyCode::Point}},
        // The main keyboard's characters, US layout (+ and * with Shift) and German (+ and
        // - and . without, * and / with Shift).
        PlatformKeyCase{
            "US plus", Qt::Key_Plus, Shift, false, "+", 0x2b, {KeyCode::Shift, KeyCode::Add}},
        PlatformKeyCase{"US minus", Qt::Key_Minus, None, false, "-", 0x2d, {KeyCode::Subtract}},
        PlatformKeyCase{"US asterisk",
                        Qt::Key_Asterisk,
                        Shift,
                        false,
                        "*",
                        0x2a,
                        {KeyCode::Shift, KeyCode::Multiply}},
        PlatformKeyCase{"US slash", Qt::Key_Slash, None, false, "/", 0x2f, {KeyCode::Divide}},
        PlatformKeyCase{"US period", Qt::Key_Period, None, false, ".", 0x2e, {KeyCode::Point}},
        PlatformKeyCase{"German plus", Qt::Key_Plus, None, false, "+", 0x2b, {KeyCode::Add}},
        PlatformKeyCase{"German comma", Qt::Key_Comma, None, false, ",", 0x2c, {KeyCode::Point}},
        PlatformKeyCase{"German slash", Qt::Key_Slash, Shift, false, "/", 0x2f, {154, 47}}));

using AcceleratorTest = RecorderTest;

TEST_F(AcceleratorTest, KeysWaitWhileAModalDialogIsOpen) {
    QDialog modal;
    // Modality has to be set before the dialog is shown to take effect. show() returns at once,
    // where exec() would block here in its own event loop.
    modal.setModal(true);
    modal.show();
    KeyClick(Client(), Qt::Key_5, {}, "5");
    KeyClick(Client(), Qt::Key_Return, {}, "\r");
    EXPECT_TRUE(window.commands.empty());
    modal.hide();
    KeyClick(Client(), Qt::Key_5, {}, "5");
    // Keys pressed while the dialog was open are dropped, not kept for later: only the 5 typed
    // after it closed is recorded, as 53, and neither the earlier 5 nor Return turns up.
    EXPECT_EQ(window.commands, std::vector<int>{53});
}

TEST_F(AcceleratorTest, OnlyKeysAimedAtTheMainWindowAreOffered) {
    // A separate top-level widget with no parent, so the key goes to a window that is not the main
    // one.
    QWidget other;
    KeyClick(&other, Qt::Key_5, {}, "5");
    EXPECT_TRUE(window.commands.empty());
}

TEST_F(AcceleratorTest, WithoutATableNoKeyIsTaken) {
    // The key below is the same 5 that sends 53 while a table is set, so the empty result comes
    // from the table being gone.
    app->HAccTable = nullptr;
    KeyClick(Client(), Qt::Key_5, {}, "5");
    EXPECT_TRUE(window.commands.empty());
}

}  // namespace
