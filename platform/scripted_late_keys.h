#pragma once
// The window system of a platform that has none of its own (the offscreen platform the tests
// run on), played by a script: what a real one sends late, a key for a window that has closed,
// the keyboard moved to a window later than asked, a click, each at the moment the script
// chooses. With no script, nothing comes late.

#include <QPointF>
#include <QString>
#include <functional>

#include "platform/late_keys.h"

class QWindow;

class ScriptedLateKeys : public LateKeys {
  public:
    // What the window system does as the next window that has the keyboard starts to close,
    // before the layer asks for the keyboard back: `closing` is the window, `back` the one the
    // keyboard goes back to.
    using Script = std::function<void(QWindow* closing, QWindow* back)>;
    void AtNextClosing(Script script);

    // The events a script plays, queued as a window system queues them: Qt handles them in
    // this order, after the events queued before, when it next reads the window system.
    //
    // A key pressed and released, addressed to the window.
    static void Key(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
                    const QString& text = {});
    // The window system moves the keyboard to the window.
    static void FocusChange(QWindow* window);
    // A click of the left button at a point of the window.
    static void Click(QWindow* window, QPointF at);

  protected:
    void WindowSystemCloses(const Closed& closing) override;

  private:
    Script script_;
};

// Made once, for the life of the program.
LateKeys* NewScriptedLateKeys();

// The scripted backend where the platform has no window system of its own, else nullptr.
ScriptedLateKeys* TheScriptedLateKeys();
