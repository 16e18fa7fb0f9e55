#pragma once
// The ids of the keypad window and its dialogs: the menu commands, the dialogs' controls and
// the display, for the resources that carry them, the dialogs and the window that answer
// them, and the tests. The keypad's push buttons have their key codes as ids (core/terms/keys.h);
// the indicators have the core's Indicator values. The core includes none of this.

#include "core/terms/panel.h"

constexpr int ID_DISPLAY = 400;
constexpr int MY_X = 270;  // design size of the keypad layout
constexpr int MY_Y = 425;

// An indicator's label in the keypad template.
constexpr int IndicatorControl(Indicator which) {
    return static_cast<int>(which);
}

// The menu's commands; ids below 256 are key codes.
namespace MenuCommand {

constexpr int CopyToClipboard = 501;
constexpr int PasteFromClipboard = 502;
constexpr int Observations = 504;
constexpr int SumX = 505;
constexpr int SumX2 = 506;
constexpr int SumY = 507;
constexpr int SumY2 = 508;
constexpr int Surveying = 509;
constexpr int CivilEngineering = 511;
constexpr int MacroInUse = 514;
constexpr int SampleDeviationX = 515;
constexpr int PopulationDeviationX = 516;
constexpr int MeanX = 517;
constexpr int MeanY = 518;
constexpr int SampleDeviationY = 519;
constexpr int PopulationDeviationY = 520;
constexpr int SumXY = 521;
constexpr int StackWindow = 530;  // opens the window of the stack, the registers and the sums
// The line through the pairs.
constexpr int Slope = 540;
constexpr int Intercept = 541;
constexpr int Correlation = 542;
constexpr int EstimateY = 543;
constexpr int EstimateX = 544;
// Undo, redo and the tape.
constexpr int Undo = 531;        // takes back the last action
constexpr int Redo = 532;        // does again the last action taken back
constexpr int TapeWindow = 533;  // opens the tape of the session
constexpr int HelpIndex = 901;
constexpr int UsingHelp = 905;

}  // namespace MenuCommand

// The controls of the dialogs, beyond OK and Cancel.
namespace DialogControl {

// Store's and Recall's register buttons: the first id plus the register number.
constexpr int StoreRegister00 = 250;
constexpr int RecallRegister00 = 270;
constexpr int ExponentField = 280;
constexpr int AngleTypeGroup = 107;
constexpr int DisplayTypeGroup = 108;
constexpr int Degrees = 351;
constexpr int Radians = 352;
constexpr int Hms = 353;
constexpr int Fixed = 354;
constexpr int Scientific = 355;
constexpr int DigitsField = 357;

}  // namespace DialogControl
