#pragma once
// Where a window the program opens goes: inside the available area of the screen its owner is
// on, at every scale, and never over the owner's title bar, so the owner can always be moved
// and its name read.

#include <initializer_list>

class QShowEvent;
class QWidget;

enum class Side { Right, Left, Below, Above };

// A companion window: beside the owner on the first side of the list with room for it, else
// over the owner below its title bar. A window taller or wider than the area is made to fit
// (its contents scroll).
void PlaceBesideOwner(QWidget* window, const QWidget* owner, std::initializer_list<Side> sides);

// A dialog or box: over the middle of its owner (the window it belongs to), else beside it.
void PlaceOverOwner(QWidget* dialog);

// A dialog placed as it is shown, once its size is final (a message box sizes itself then)
// and before the window system maps it.
template <class Dialog>
class PlacedDialog : public Dialog {
  public:
    using Dialog::Dialog;

  protected:
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        PlaceOverOwner(this);
    }
};
