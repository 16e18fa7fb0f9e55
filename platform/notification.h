#pragma once
// News for screen readers that no control's change would make them say: a short text put on
// a window as a notification, which a reader speaks as it appears, wherever the user's focus
// is ("notification 5.0000"), and keeps in its list of notifications.

#include "platform/types.h"

class QWidget;

// True while an assistive tool listens. With none, nothing needs building for one.
bool AssistiveToolListening();

// Puts the text on the window as a notification, once: each call is told, also a text the
// same as the last. Nothing while no assistive tool listens.
void AnnounceNotification(HWND window, const char* text);
// The same on a window made on Qt directly (a companion window).
void AnnounceNotification(QWidget* window, const char* text);
