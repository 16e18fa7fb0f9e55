#pragma once
// Keys that still come for a window after it has started to close. The window system goes on
// sending keys to a closing window until it has moved the keyboard: keys typed right after the
// closing key (within a millisecond or two on X11, a round trip of the compositor on Wayland)
// still come addressed to the window that is gone or going. They are handed, in the order they
// came, to the window that gets the keyboard back, as if they had been typed there; a modal
// window opened meanwhile takes them instead.
//
// Such a key reaches Qt in one of two ways. Read from the window system before the closing
// window went, it is addressed to that window's QWindow and handled once the window is hidden:
// the application's filter sends it on (SendOnKeyForClosedWindow). Read after, it is for a
// window the window system has destroyed, and each window system loses it a way of its own:
// one backend per platform catches it.

#include <QPointer>
#include <QWidget>
#include <vector>

class QEvent;
class QKeyEvent;
class QObject;

class LateKeys {
  public:
    virtual ~LateKeys() = default;

    // Called as `closing`, which has the keyboard, starts to close (at its closing key or
    // click, before it hides): from now on the keys that still come for it go to `back`.
    void Closing(QWidget* closing, QWidget* back);

    // For the application's filter: a key addressed to a closed window's QWindow goes to the
    // window that has the keyboard now. True when it was sent on. Keys sent to a widget by the
    // program itself are left alone.
    bool SendOnKeyForClosedWindow(QObject* watched, QEvent* event);

    // Hands on the keys already read in for closed windows, in the order they came: they would
    // be dropped with the window once it is destroyed.
    static void PassOnKeysReadIn();

  protected:
    struct Closed {
        QPointer<QWidget> window;
        WId nativeWindow = 0;  // the window system's handle, which outlives the widget's
        QPointer<QWidget> back;
    };

    // What the window system needs so that the keys it sends the closing window after it has
    // gone are not lost; called from Closing, before the window hides.
    virtual void WindowSystemCloses(const Closed& closing) = 0;

    // The closing windows remembered, oldest first.
    const std::vector<Closed>& Closings() const { return closings_; }
    static bool IsOpen(const Closed& closing);
    // The window the keys that come late for `closing` go to now: a modal window opened since,
    // else the one the keyboard went back to; nullptr when that is not on the screen.
    static QWidget* KeyboardNow(const Closed& closing);
    // Sends a key that came late for `closing` to the window that has the keyboard now, as if
    // it had been typed there. False when no window has it.
    static bool SendOn(const Closed& closing, const QKeyEvent& key);

  private:
    std::vector<Closed> closings_;
};

// The backend of the platform the application runs on, chosen from the platform's name at the
// first call: X11's, Wayland's, else the scripted one (platform/scripted_late_keys.h), through
// which the tests on the offscreen platform play what a window system sends late.
LateKeys& TheLateKeys();
