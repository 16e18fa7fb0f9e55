#pragma once
// The layer's own side of windows and controls (Qt). Only platform includes this.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/classlib.h"
#include "platform/resource.h"
#include "platform/types.h"

class ClientArea;

// What a window handle points at: a dialog's client area or one of its controls.
struct HWND__ {
    QPointer<QWidget> widget;
    DialogWindow* owner = nullptr;
    int id = -1;
    ControlKind kind = ControlKind::Static;
    bool isClientArea = false;
    // During a run, a new text waiting for the next frame (frames.cpp).
    bool textHeld = false;
    std::string heldText;
};

// A dialog's window: the top-level widget, the client area the template lays out, and the
// controls, each with its handle.
struct DialogWindow {
    TDialog* object = nullptr;
    const DialogTemplate* tmpl = nullptr;
    QPointer<QWidget> top;        // QDialog for a modal dialog, a plain QWidget otherwise
    QPointer<ClientArea> client;  // the area in dialog-unit coordinates
    HWND__ clientHandle;
    std::vector<std::unique_ptr<HWND__>> controls;
    // The controls by id, for GetDlgItem: a key looks its display up every time.
    std::unordered_map<int, HWND__*> controlsById;
    bool modal = false;

    ~DialogWindow();
    // Sends a control's notification to the dialog object.
    void Notify(int id, uint16_t code, HWND control);
    // Sends a menu or accelerator command to the dialog object.
    void Command(int id);
    // Sends a window message; true when a response method took it.
    bool SendWindowMessage(TMessage& msg);
    // Hands a message to the dialog object's response method or default procedure now; true
    // when a response method took it. The three above go through the keypad's queue to this.
    bool Dispatch(ResponseKind kind, TMessage& msg);
};

// Pixels per dialog unit, both ways (the "System" font's base units).
constexpr int PixelsPerDialogUnit = 2;

// True while the widget takes no input: it is disabled, or a modal dialog or message box
// other than its own window is open. Qt holds back the mouse and keys then; this holds back
// what else presses a control, such as a screen reader.
bool InputBlocked(const QWidget* widget);

// Puts the text into the control now, held for no frame: what SetWindowText does outside a
// run, and what a run's held texts go in with (control_text.cpp).
void SetControlText(HWND control, const char* text);

// The window a handle belongs to, for parenting message boxes and dialogs.
QWidget* TopWidgetOf(HWND window);
// The handle of the main window's client area, for callers that pass no owner.
HWND MainClientHandle();
void SetMainDialogWindow(DialogWindow* window);

// Gives a window the menu bar its template names (menu.cpp).
void AttachMenu(DialogWindow* window);
// Asks the dialog object for the colours of the dialog and its controls, and applies them
// (control_colours.cpp).
void ApplyControlColours(DialogWindow* window);
// The colour the dialog object gives its background, or the standard one.
QColor DialogBackground(DialogWindow* window);

// The client area: hosts the controls and turns paint and mouse events into messages.
class ClientArea : public QWidget {
  public:
    ClientArea(DialogWindow* owner, QWidget* parent);

    // The canvas painting contexts draw on; shown as the area's background.
    QImage& Canvas();
    // Fills the canvas with the colour, as a paint request starts.
    void Erase(const QColor& colour);
    // The colour a new canvas, or one painted by no response method, is filled with.
    void SetBackground(const QColor& colour);
    // That part of the canvas has changed: the screen shows it with the next display frame.
    void FlushCanvas(const QRect& area);
    // Asks for a paint request: the dialog object draws the canvas afresh.
    void Invalidate();
    // Calls `then` from the event loop once what the canvas holds is on the screen.
    void WhenOnScreen(std::function<void()> then);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QPointF PointerPosition(const QMouseEvent* event) const;
    void SendMouse(uint16_t message, QMouseEvent* event);
    void AskForPaint();
    void DeliverPaint();
    DialogWindow* owner_;
    QImage canvas_;
    QColor background_;
    bool canvasValid_ = false;  // drawn by a paint request since it was made or invalidated
    bool paintPosted_ = false;
    bool painted_ = false;               // a paint request has come
    bool deliveringFirstPaint_ = false;  // the first one is being handled
    std::vector<std::function<void()>> whenOnScreen_;
    bool onScreenPosted_ = false;
};
