// The Preferences dialog "PREF": the number of digits, the display type and the angle type.

#include "platform/types.h"
#include "resources/templates.h"

namespace {

// Describes the Preferences dialog as constant data: two sets of radio buttons, a framed field for
// the digits, and the OK and Cancel buttons.
constexpr uint32_t Radio = WS_TABSTOP;

// The order matters: in a Windows dialog WS_GROUP starts a group that runs to the next control
// with that style, and an automatic radio button clears the others in its group. "Fixed" opens the
// display group with "Scientific"; the "Display type" box ends it and opens the one holding the
// three angle buttons, which the "Angle Type" box ends. Moving an entry across these marks would
// tie the two choices together.
constexpr ControlTemplate PrefControls[] = {
    {ControlKind::Edit, DialogControl::DigitsField, "4", 112, 82, 10, 12,
     ES_CENTER | WS_BORDER | WS_TABSTOP},
    {ControlKind::DefPushButton, IDOK, "OK", 35, 103, 27, 14, WS_TABSTOP},
    {ControlKind::PushButton, IDCANCEL, "Cancel", 82, 103, 28, 14, WS_TABSTOP},
    {ControlKind::Static, -1, "Number of decimal digits:", 17, 84, 89, 8, SS_LEFT},
    {ControlKind::AutoRadioButton, DialogControl::Fixed, "Fixed", 10, 23, 50, 12, Radio | WS_GROUP},
    {ControlKind::AutoRadioButton, DialogControl::Scientific, "Scientific", 10, 37, 50, 12, Radio},
    {ControlKind::GroupBox, DialogControl::DisplayTypeGroup, "Display type", 5, 8, 62, 65,
     WS_GROUP},
    {ControlKind::AutoRadioButton, DialogControl::Degrees, "Degrees", 83, 23, 39, 12, Radio},
    {ControlKind::AutoRadioButton, DialogControl::Radians, "Radians", 83, 37, 39, 12, Radio},
    {ControlKind::AutoRadioButton, DialogControl::Hms, "HMS", 83, 51, 39, 12, Radio},
    {ControlKind::GroupBox, DialogControl::AngleTypeGroup, "Angle Type", 76, 8, 58, 64, WS_GROUP},
    {ControlKind::BlackFrame, -1, nullptr, 5, 78, 130, 20, 0},
};

}  // namespace

const DialogTemplate PrefTemplate = {
    "PREF",
    "Preferences",
    20,
    26,
    141,
    124,
    WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU,
    "System",
    10,
    nullptr,
    nullptr,
    PrefControls,
};
