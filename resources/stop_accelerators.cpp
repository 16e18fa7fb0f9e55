// The keys "STOP" that end a macro run before its next key, also while a dialog of the run is
// open. Ctrl+Break is the old system's stop key; Ctrl+B is the one every laptop has, for those
// without Pause. Neither is in the table "CALC" or among the menu's desktop shortcuts, and both
// reach the program on the desktops, where Ctrl+Escape and Ctrl+Alt keys may not.

#include "resources/templates.h"

namespace {

constexpr AcceleratorEntry StopEntries[] = {
    {VK_CANCEL, FVIRTKEY | FCONTROL, 0},
    {VK_PAUSE, FVIRTKEY | FCONTROL, 0},  // where the window system tells Ctrl+Break as Pause
    {'B', FVIRTKEY | FCONTROL, 0},
};

}  // namespace

const AcceleratorTemplate StopAccelerators = {"STOP", StopEntries};
