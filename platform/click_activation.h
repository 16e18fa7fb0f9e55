#pragma once
// A click makes its window the active one at once. The window system moves the keyboard to a
// clicked window a moment later; a dialog or box that the click opens meanwhile must already
// know which window to give the keyboard back to when it closes: the one clicked.

class QEvent;
class QObject;

// For the application's filter, which shows it every event. Never takes the event.
bool ActivateClickedWindow(QObject* watched, QEvent* event);
