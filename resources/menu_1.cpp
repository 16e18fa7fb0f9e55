// The keypad's menu bar "MENU_1". Every item's id is the command it sends; ids below 256 are
// key codes.

#include "resources/templates.h"

namespace {

constexpr MenuItemTemplate DataItems[] = {
    // Ctrl+C and Ctrl+V type characters 3 and 22, which match no accelerator.
    {501, "&Copy to Clipboard", false, "Ctrl+C"},
    {502, "&Paste from Clipboard", false, "Ctrl+V"},
};

constexpr MenuItemTemplate StatisticsItems[] = {
    {504, "Number of Observations", false},
    {517, "Mean ( x )", false},
    {518, "Mean ( y )", false},
    {505, "sum ( x )", false},
    {506, "sum ( x**2 )", false},
    {507, "sum ( y )", false},
    {508, "sum ( y**2 )", false},
    {521, "sum ( x times y )", false},
    {515, "Std. Dev. ( x ) \b(sample)", false},
    {516, "Std. Dev. ( x ) \b(population)", false},
    {519, "Std. Dev. ( y ) \b(sample)", false},
    {520, "Std. Dev. ( y ) \b(population)", false},
};

constexpr MenuItemTemplate ModuleItems[] = {
    {509, "Surveying", true},
    {511, "Civil Engineering", true},
    {0, nullptr, false},
    {514, "Macro in use...", false},
    {0, nullptr, false},
    // Opens the window that shows the stack, the registers and the sums.
    {StackWindowCommand, "Stack and &Registers...", false},
};

constexpr MenuItemTemplate HelpItems[] = {
    {901, "&Index", false},
    {905, "&Using help", false},
    {0, nullptr, false},
    {65, "&About...", false},
};

constexpr PopupTemplate Menu1Popups[] = {
    {"&Data", false, DataItems},
    {"&Statistics", false, StatisticsItems},
    {"&Module", false, ModuleItems},
    {"&Help", true, HelpItems},
};

}  // namespace

const MenuTemplate Menu1Template = {"MENU_1", Menu1Popups};
