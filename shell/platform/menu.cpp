// The menu bar of a window whose template names a menu.

#include "shell/platform/window_objects.h"

void AttachMenu(DialogWindow*) {}
