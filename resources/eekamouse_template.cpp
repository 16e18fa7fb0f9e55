// The exponent dialog "EEKAMOUSE": the power of ten that X is multiplied by.

#include "platform/types.h"
#include "resources/templates.h"

namespace {

constexpr ControlTemplate EekamouseControls[] = {
    {ControlKind::Edit, DialogControl::ExponentField, "2", 54, 7, 16, 11, WS_BORDER | WS_TABSTOP},
    {ControlKind::Static, -1, "EEX:", 16, 9, 20, 8, SS_CENTER},
    {ControlKind::DefPushButton, IDOK, "Ok", 13, 30, 26, 14, WS_TABSTOP},
    {ControlKind::PushButton, IDCANCEL, "Cancel", 49, 30, 27, 14, WS_TABSTOP},
};

}  // namespace

const DialogTemplate EekamouseTemplate = {
    "EEKAMOUSE",
    "X times 10 to the ...",
    102,
    88,
    92,
    51,
    WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU,
    "System",
    10,
    nullptr,
    nullptr,
    EekamouseControls,
};
