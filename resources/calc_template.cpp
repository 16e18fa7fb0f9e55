// The keypad window "CALC": every control's id is the key code its click passes on.

#include "resources/templates.h"

namespace {

constexpr uint32_t Key = WS_TABSTOP;  // every push button of the keypad is a tab stop

constexpr ControlTemplate CalcControls[] = {
    {ControlKind::Static, -1, "", 6, 20, 123, 38, SS_LEFT},  // the panel behind the groups
    {ControlKind::GroupBox, -1, "", 8, 36, 57, 20, 0},
    {ControlKind::PushButton, 46, ".", 65, 192, 16, 15, Key},
    {ControlKind::PushButton, 48, "0", 27, 192, 35, 15, Key},
    {ControlKind::PushButton, 49, "1", 27, 174, 16, 15, Key},
    {ControlKind::PushButton, 50, "2", 46, 174, 16, 15, Key},
    {ControlKind::PushButton, 51, "3", 65, 174, 16, 15, Key},
    {ControlKind::PushButton, 52, "4", 27, 156, 16, 15, Key},
    {ControlKind::PushButton, 53, "5", 46, 156, 16, 15, Key},
    {ControlKind::PushButton, 54, "6", 65, 156, 16, 15, Key},
    {ControlKind::PushButton, 55, "7", 27, 138, 16, 15, Key},
    {ControlKind::PushButton, 56, "8", 46, 138, 16, 15, Key},
    {ControlKind::PushButton, 57, "9", 65, 138, 16, 15, Key},
    {ControlKind::PushButton, 43, "+", 84, 192, 18, 15, Key},
    {ControlKind::PushButton, 45, "-", 84, 174, 18, 15, Key},
    {ControlKind::PushButton, 42, "*", 84, 156, 18, 15, Key},
    {ControlKind::PushButton, 47, "/", 84, 138, 18, 15, Key},
    {ControlKind::PushButton, 37, "1/x", 27, 123, 18, 12, Key},
    {ControlKind::PushButton, 39, "chs", 48, 123, 18, 12, Key},
    {ControlKind::PushButton, 69, "&eex", 69, 123, 18, 12, Key},
    {ControlKind::PushButton, 8, "<---", 105, 138, 24, 15, Key},
    {ControlKind::PushButton, 35, "cos", 48, 102, 18, 12, Key},
    {ControlKind::PushButton, 34, "tan", 69, 102, 18, 12, Key},
    {ControlKind::PushButton, 158, "x<>y", 90, 102, 18, 12, Key},
    {ControlKind::PushButton, 208, "sin", 27, 102, 18, 12, Key},
    {ControlKind::PushButton, 83, "&Sto", 6, 102, 18, 12, Key},
    {ControlKind::PushButton, 82, "&Rcl", 6, 123, 18, 12, Key},
    {ControlKind::PushButton, 245, "Clear", 105, 192, 24, 15, Key},
    {ControlKind::PushButton, 36, "log", 27, 81, 18, 12, Key},
    {ControlKind::PushButton, 33, "ln", 48, 81, 18, 12, Key},
    {ControlKind::PushButton, 150, "%", 69, 81, 18, 12, Key},
    {ControlKind::PushButton, 151, "x!", 90, 81, 18, 12, Key},
    {ControlKind::PushButton, 154, "Shift", 6, 192, 18, 15, Key},
    {ControlKind::PushButton, 80, "&Preferences>>>", 48, 60, 81, 12, Key},
    {ControlKind::PushButton, 93, "Load", 11, 43, 21, 11, Key},
    {ControlKind::PushButton, 92, "Run", 41, 43, 21, 11, Key},
    {ControlKind::PushButton, 203, "->hr", 111, 81, 18, 12, Key},
    {ControlKind::PushButton, 246, "Clx", 90, 123, 18, 12, Key},
    {ControlKind::PushButton, 215, "->rd", 111, 102, 18, 12, Key},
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
