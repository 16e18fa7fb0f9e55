// The keypad's menu bar "MENU_1". Every item's id is the command it sends; ids below 256 are
// key codes.

#include "core/terms/keys.h"
#include "resources/templates.h"

namespace {

constexpr MenuItemTemplate DataItems[] = {
    // Ctrl+C and Ctrl+V type characters 3 and 22, which match no accelerator.
    {MenuCommand::CopyToClipboard, "&Copy to Clipboard", false, "Ctrl+C"},
    {MenuCommand::PasteFromClipboard, "&Paste from Clipboard", false, "Ctrl+V"},
    {0, nullptr, false},
    // Ctrl+Z and Ctrl+Y type characters 26 and 25, which match no accelerator either. Greyed
    // until there is something to undo or redo.
    {MenuCommand::Undo, "&Undo", true, "Ctrl+Z"},
    {MenuCommand::Redo, "&Redo", true, "Ctrl+Y"},
};

constexpr MenuItemTemplate StatisticsItems[] = {
    {MenuCommand::Observations, "Number of Observations", false},
    {MenuCommand::MeanX, "Mean ( x )", false},
    {MenuCommand::MeanY, "Mean ( y )", false},
    {MenuCommand::SumX, "sum ( x )", false},
    {MenuCommand::SumX2, "sum ( x**2 )", false},
    {MenuCommand::SumY, "sum ( y )", false},
    {MenuCommand::SumY2, "sum ( y**2 )", false},
    {MenuCommand::SumXY, "sum ( x times y )", false},
    {MenuCommand::SampleDeviationX, "Std. Dev. ( x ) \b(sample)", false},
    {MenuCommand::PopulationDeviationX, "Std. Dev. ( x ) \b(population)", false},
    {MenuCommand::SampleDeviationY, "Std. Dev. ( y ) \b(sample)", false},
    {MenuCommand::PopulationDeviationY, "Std. Dev. ( y ) \b(population)", false},
    {0, nullptr, false},
    {MenuCommand::Slope, "Slope", false},
    {MenuCommand::Intercept, "Intercept", false},
    {MenuCommand::Correlation, "Correlation r", false},
    {MenuCommand::EstimateY, "Estimate y from X", false},
    {MenuCommand::EstimateX, "Estimate x from X", false},
};

constexpr MenuItemTemplate ModuleItems[] = {
    {MenuCommand::Surveying, "Surveying", true},
    {MenuCommand::CivilEngineering, "Civil Engineering", true},
    {0, nullptr, false},
    {MenuCommand::MacroInUse, "Macro in use...", false},
    {0, nullptr, false},
    {MenuCommand::StackWindow, "Stack and &Registers...", false},
    {MenuCommand::TapeWindow, "&Tape...", false},
};

constexpr MenuItemTemplate HelpItems[] = {
    {MenuCommand::HelpIndex, "&Index", false},
    {MenuCommand::UsingHelp, "&Using help", false},
    {0, nullptr, false},
    {KeyCode::About, "&About...", false},
};

constexpr PopupTemplate Menu1Popups[] = {
    {"&Data", false, DataItems},
    {"&Statistics", false, StatisticsItems},
    {"&Module", false, ModuleItems},
    {"&Help", true, HelpItems},
};

}  // namespace

const MenuTemplate Menu1Template = {"MENU_1", Menu1Popups};
