#pragma once
// Wayland: the keys the compositor still sends to a closing window after Qt has destroyed its
// surface. The compositor learns of the closing only when it reads the destruction, and keys
// typed meanwhile are sent to the surface that had the keyboard; Qt's own keyboard drops
// them, since the surface is gone. A keyboard of our own on the same seat hears them, and
// hands each one on as Qt would have made it.

#include <functional>

class QKeyEvent;
class QWidget;

// From the moment the window hides until the compositor moves the keyboard on, the keys that
// come for the window's surface go to `deliver`, in the order they came. Elsewhere than on
// Wayland, and where the window had not the keyboard, nothing comes.
void CatchKeysAfterSurfaceGoes(QWidget* window, std::function<void(QKeyEvent&)> deliver);
