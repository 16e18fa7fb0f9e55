// The About box "ABOUT".

#include "resources/templates.h"

namespace {

constexpr ControlTemplate AboutControls[] = {
    // A plain push button with id 1 is what Enter presses in a dialog; as the default button
    // it takes Enter here too.
    {ControlKind::DefPushButton, 1, "Enter", 102, 80, 30, 15, WS_TABSTOP},
    {ControlKind::Static, -1, "Abacord", 90, 13, 53, 8, SS_CENTER},
    {ControlKind::Static, -1, "Version 1.10", 91, 22, 52, 8, SS_CENTER},
    {ControlKind::Icon, -1, "calc", 21, 12, 14, 14, 0},
};

}  // namespace

const DialogTemplate AboutTemplate = {
    "ABOUT",
    "About Abacord    ",
    11,
    38,
    234,
    104,
    WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU,
    "System",
    10,
    nullptr,
    nullptr,
    AboutControls,
};
