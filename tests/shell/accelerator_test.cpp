// The keyboard accelerators: which key sends which command, and when keys are not offered.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <ostream>

#include "tests/shell/shell_fixture.h"

namespace {

struct KeyCase {
    std::string name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::vector<int> commands;  // in the order sent; the Shift key itself sends 154
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers Pad = Qt::KeypadModifier;

std::vector<KeyCase> KeyCases() {
    std::vector<KeyCase> cases = {
        {"underscore", Qt::Key_Underscore, Shift, "_", {154, 95}},
        {"Ctrl+P", Qt::Key_P, Ctrl, "\x10", {150}},
        {"Ctrl+P without its character", Qt::Key_P, Ctrl, "p", {150}},
        {"Ctrl+X", Qt::Key_X, Ctrl, "\x18", {151}},
        {"Ctrl+L", Qt::Key_L, Ctrl, "\x0c", {246}},
        {"h", Qt::Key_H, None, "h", {203}},
        {"H with Caps Lock", Qt::Key_H, None, "H", {203}},
        {"Shift+H", Qt::Key_H, Shift, "H", {154}},
        {"Alt+H", Qt::Key_H, Alt, "h", {}},
        {"Ctrl+H", Qt::Key_H, Ctrl, "\x08", {}},
        {"x", Qt::Key_X, None, "x", {158}},
        {"Shift+D", Qt::Key_D, Shift, "D", {154, 215}},
        {"D with Caps Lock", Qt::Key_D, None, "D", {215}},
        {"d", Qt::Key_D, None, "d", {}},
        {"Shift+G", Qt::Key_G, Shift, "G", {154, 247}},
        {"g", Qt::Key_G, None, "g", {}},
        {"keypad 7", Qt::Key_7, Pad, "7", {55}},
        {"Ctrl+5", Qt::Key_5, Ctrl, "5", {}},
        {"percent", Qt::Key_Percent, Shift, "%", {154, 37}},
        {"Backspace", Qt::Key_Backspace, None, "\b", {8}},
        {"Return", Qt::Key_Return, None, "\r", {13}},
        {"keypad Enter", Qt::Key_Enter, Pad, "\r", {13}},
        {"Shift+Return", Qt::Key_Return, Shift, "\r", {154}},
        {"keypad /", Qt::Key_Slash, Pad, "/", {47}},
        {"keypad *", Qt::Key_Asterisk, Pad, "*", {42}},
        {"keypad -", Qt::Key_Minus, Pad, "-", {45}},
        {"keypad +", Qt::Key_Plus, Pad, "+", {43}},
        {"keypad .", Qt::Key_Period, Pad, ".", {46}},
        {"main keyboard -", Qt::Key_Minus, None, "-", {45}},
        {"main keyboard /", Qt::Key_Slash, None, "/", {47}},
        {"main keyboard .", Qt::Key_Period, None, ".", {46}},
        {"s", Qt::Key_S, None, "s", {83}},
        {"r", Qt::Key_R, None, "r", {82}},
        {"e", Qt::Key_E, None, "e", {69}},
        {"u", Qt::Key_U, None, "u", {85}},
        {"p", Qt::Key_P, None, "p", {80}},
        {"a", Qt::Key_A, None, "a", {65}},
        {"n", Qt::Key_N, None, "n", {78}},
        {"l", Qt::Key_L, None, "l", {76}},
        {"F10", Qt::Key_F10, None, "", {}},
        {"F11", Qt::Key_F11, None, "", {210}},
        {"F12", Qt::Key_F12, None, "", {209}},
        {"Insert", Qt::Key_Insert, None, "", {207}},
        {"Home", Qt::Key_Home, None, "", {36}},
        {"keypad Home", Qt::Key_Home, Pad, "", {36}},
        {"Page Up", Qt::Key_PageUp, None, "", {33}},
        {"Delete", Qt::Key_Delete, None, "\x7f", {208}},
        {"End", Qt::Key_End, None, "", {35}},
        {"Page Down", Qt::Key_PageDown, None, "", {34}},
        {"Left", Qt::Key_Left, None, "", {37}},
        {"Up", Qt::Key_Up, None, "", {69}},
        {"Right", Qt::Key_Right, None, "", {39}},
        {"Down", Qt::Key_Down, None, "", {40}},
        {"Ctrl+Down", Qt::Key_Down, Ctrl, "", {}},
        {"Shift", Qt::Key_Shift, None, "", {154}},
        {"Shift with Ctrl held", Qt::Key_Shift, Ctrl, "", {}},
        {"Space", Qt::Key_Space, None, " ", {}},
        {"Tab", Qt::Key_Tab, None, "\t", {}},
    };
    for (int digit = 0; digit <= 9; ++digit) {
        const QString text(QChar('0' + digit));
        cases.push_back({"digit " + text.toStdString(),
                         static_cast<Qt::Key>(Qt::Key_0 + digit),
                         None,
                         text,
                         {48 + digit}});
    }
    for (int f = 1; f <= 9; ++f) {
        cases.push_back({"F" + std::to_string(f),
                         static_cast<Qt::Key>(Qt::Key_F1 + f - 1),
                         None,
                         "",
                         {111 + f}});
    }
    return cases;
}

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
    quint32 keysym;
    std::vector<int> commands;
};

void PrintTo(const PlatformKeyCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr quint32 XkbShiftL = 0xffe1;

void SendPlatformKey(QWidget* widget, QEvent::Type type, Qt::Key key,
                     Qt::KeyboardModifiers modifiers, const QString& text, quint32 keysym) {
    QKeyEvent event(type, key, modifiers, 0, keysym, 0, text);
    QApplication::sendEvent(widget, &event);
}

class PlatformKey : public RecorderTest, public ::testing::WithParamInterface<PlatformKeyCase> {
  protected:
    void Click(Qt::KeyboardModifiers keypad) {
        const PlatformKeyCase& c = GetParam();
        const bool shift = (c.modifiers & Qt::ShiftModifier) != 0;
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
        Click(c.keypad ? Pad : None);
        EXPECT_EQ(window.commands, c.commands);
    }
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
        PlatformKeyCase{"KP_Add", Qt::Key_Plus, None, true, "+", 0xffab, {43}},
        PlatformKeyCase{"KP_Subtract", Qt::Key_Minus, None, true, "-", 0xffad, {45}},
        PlatformKeyCase{"KP_Multiply", Qt::Key_Asterisk, None, true, "*", 0xffaa, {42}},
        PlatformKeyCase{"KP_Divide", Qt::Key_Slash, None, true, "/", 0xffaf, {47}},
        PlatformKeyCase{"KP_Decimal", Qt::Key_Period, None, true, ".", 0xffae, {46}},
        PlatformKeyCase{"KP_Separator", Qt::Key_Comma, None, true, ",", 0xffac, {46}},
        // The main keyboard's characters, US layout (+ and * with Shift) and German (+ and
        // - and . without, * and / with Shift).
        PlatformKeyCase{"US plus", Qt::Key_Plus, Shift, false, "+", 0x2b, {154, 43}},
        PlatformKeyCase{"US minus", Qt::Key_Minus, None, false, "-", 0x2d, {45}},
        PlatformKeyCase{"US asterisk", Qt::Key_Asterisk, Shift, false, "*", 0x2a, {154, 42}},
        PlatformKeyCase{"US slash", Qt::Key_Slash, None, false, "/", 0x2f, {47}},
        PlatformKeyCase{"US period", Qt::Key_Period, None, false, ".", 0x2e, {46}},
        PlatformKeyCase{"German plus", Qt::Key_Plus, None, false, "+", 0x2b, {43}},
        PlatformKeyCase{"German slash", Qt::Key_Slash, Shift, false, "/", 0x2f, {154, 47}}));

using AcceleratorTest = RecorderTest;

TEST_F(AcceleratorTest, KeysWaitWhileAModalDialogIsOpen) {
    QDialog modal;
    modal.setModal(true);
    modal.show();
    KeyClick(Client(), Qt::Key_5, {}, "5");
    KeyClick(Client(), Qt::Key_Return, {}, "\r");
    EXPECT_TRUE(window.commands.empty());
    modal.hide();
    KeyClick(Client(), Qt::Key_5, {}, "5");
    EXPECT_EQ(window.commands, std::vector<int>{53});
}

TEST_F(AcceleratorTest, OnlyKeysAimedAtTheMainWindowAreOffered) {
    QWidget other;
    KeyClick(&other, Qt::Key_5, {}, "5");
    EXPECT_TRUE(window.commands.empty());
}

TEST_F(AcceleratorTest, WithoutATableNoKeyIsTaken) {
    app->HAccTable = nullptr;
    KeyClick(Client(), Qt::Key_5, {}, "5");
    EXPECT_TRUE(window.commands.empty());
}

}  // namespace
