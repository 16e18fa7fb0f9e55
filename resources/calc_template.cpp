// The keypad window "CALC": every control's id is the key code its click passes on.

#include "core/terms/keys.h"
#include "resources/templates.h"

namespace {

// Labels and group boxes are given no such flag, so the Tab key passes over them.
constexpr uint32_t Key = WS_TABSTOP;  // every push button of the keypad is a tab stop

// Each row gives kind, id, text, left, top, width, height and style. A button's id must stay below
// 256, or DefChildProc does not take its click as a key. Push finds the button of a typed key by
// the same id, so a button added with a picture key's code would show the press in place of the
// picture. The digit columns stand 19 apart and are 16 wide, which leaves gaps of 3; Zero spans
// two of them, 16 + 3 + 16 = 35, so it ends at 62 and the point starts at 65.
constexpr ControlTemplate CalcControls[] = {
    {ControlKind::Static, -1, "", 6, 20, 123, 38, SS_LEFT},  // the panel behind the groups
    {ControlKind::GroupBox, -1, "", 8, 36, 57, 20, 0},
    {ControlKind::PushButton, KeyCode::Point, ".", 65, 192, 16, 15, Key},
    {ControlKind::PushButton, KeyCode::Zero, "0", 27, 192, 35, 15, Key},
    {ControlKind::PushButton, KeyCode::One, "1", 27, 174, 16, 15, Key},
    {ControlKind::PushButton, KeyCode::Two, "2", 46, 174, 16, 15, Key},
    {ControlKind::PushButton, KeyCode::Three, "3", 65, 174, 16, 15, Key},
    {ControlKind::PushButton, KeyCode::Four, "4", 27, 156, 16, 15, Key},
    {ControlKind::PushButton, KeyCode::Five, "5", 46, 156, 16, 15, Key},
    {ControlKind::PushButton, KeyCode::Six, "6", 65, 156, 16, 15, Key},
    {ControlKind::PushButton, KeyCode::Seven, "7", 27, 138, 16, 15, Key},
    {ControlKind::PushButton, KeyCode::Eight, "8", 46, 138, 16, 15, Key},
    {ControlKind::PushButton, KeyCode::Nine, "9", 65, 138, 16, 15, Key},
    {ControlKind::PushButton, KeyCode::Add, "+", 84, 192, 18, 15, Key},
    {ControlKind::PushButton, KeyCode::Subtract, "-", 84, 174, 18, 15, Key},
    {ControlKind::PushButton, KeyCode::Multiply, "*", 84, 156, 18, 15, Key},
    {ControlKind::PushButton, KeyCode::Divide, "/", 84, 138, 18, 15, Key},
    {ControlKind::PushButton, KeyCode::Reciprocal, "1/x", 27, 123, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::ChangeSign, "chs", 48, 123, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::Eex, "&eex", 69, 123, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::Backspace, "<---", 105, 138, 24, 15, Key},
    {ControlKind::PushButton, KeyCode::Cos, "cos", 48, 102, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::Tan, "tan", 69, 102, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::Exchange, "x<>y", 90, 102, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::Sin, "sin", 27, 102, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::Store, "&Sto", 6, 102, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::Recall, "&Rcl", 6, 123, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::Clear, "Clear", 105, 192, 24, 15, Key},
    {ControlKind::PushButton, KeyCode::Log, "log", 27, 81, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::Ln, "ln", 48, 81, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::Percent, "%", 69, 81, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::Factorial, "x!", 90, 81, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::Shift, "Shift", 6, 192, 18, 15, Key},
    {ControlKind::PushButton, KeyCode::Preferences, "&Preferences>>>", 48, 60, 81, 12, Key},
    {ControlKind::PushButton, KeyCode::Load, "Load", 11, 43, 21, 11, Key},
    {ControlKind::PushButton, KeyCode::Run, "Run", 41, 43, 21, 11, Key},
    {ControlKind::PushButton, KeyCode::ToHours, "->hr", 111, 81, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::Clx, "Clx", 90, 123, 18, 12, Key},
    {ControlKind::PushButton, KeyCode::ToRadians, "->rd", 111, 102, 18, 12, Key},
    {ControlKind::Static, IndicatorControl(Indicator::Hyperbolic), " ", 102, 36, 23, 8, SS_CENTER},
    {ControlKind::Static, IndicatorControl(Indicator::AngleMode), "Degrees", 71, 37, 27, 8,
     SS_CENTER},
    {ControlKind::Static, IndicatorControl(Indicator::DisplayFormat), "Fixed", 70, 47, 27, 8,
     SS_CENTER},
    {ControlKind::Static, IndicatorControl(Indicator::Shift), " ", 102, 47, 24, 8, SS_CENTER},
    {ControlKind::Static, ID_DISPLAY, "0", 6, 6, 123, 8, SS_RIGHT},
    {ControlKind::GroupBox, -1, "", 68, 30, 59, 26, 0},
    {ControlKind::Static, -1, "Macros", 8, 31, 57, 7, SS_CENTER},
    {ControlKind::Static, -1, "Modes", 69, 25, 57, 7, SS_CENTER},
};

}  // namespace

// The menu is given by name, so "MENU_1" must stay equal to the name in Menu1Template. The width
// of 135 leaves 6 to the right of the widest rows, which end at 6 + 123 = 129, and the height of
// 213 leaves 6 below the bottom row, which ends at 192 + 15 = 207. The picture keys have no
// control here: BitmapKeys places them in the design space, so moving buttons in this template
// does not move them along.
const DialogTemplate CalcTemplate = {
    "CALC",
    "Abacord",
    96,
    31,
    135,
    213,
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
    "System",
    10,
    "MENU_1",
    "Calc",
    CalcControls,
};
