// The colours of a dialog and its controls, as the dialog object chooses them.

#include "shell/platform/window_objects.h"

void ApplyControlColours(DialogWindow*) {}
