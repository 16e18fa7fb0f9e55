// A script's window-system events, queued for Qt.

#include "platform/scripted_late_keys.h"

#include <qpa/qwindowsysteminterface.h>

#include <QWidget>
#include <QWindow>

void ScriptedLateKeys::AtNextClosing(Script script) {
    // One script is held at a time: a second call replaces one not yet played.
    script_ = std::move(script);
}

void ScriptedLateKeys::Key(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                           const QString& text) {
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
}

void ScriptedLateKeys::FocusChange(QWindow* window) {
    QWindowSystemInterface::handleWindowActivated(window);
}

void ScriptedLateKeys::Click(QWindow* window, QPointF at) {
    const QPointF global = window->mapToGlobal(at);
    // The first button argument is what is held after the event, the second the button that
    // changed: left and left for the press, none and left for the release.
    QWindowSystemInterface::handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
}

void ScriptedLateKeys::WindowSystemCloses(const Closed& closing) {
    if (!script_) return;
    // The script is taken out before it runs, so it plays once and may itself call AtNextClosing()
    // for the following window without that being wiped afterwards.
    const Script script = std::move(script_);
    script_ = nullptr;
    script(closing.window->windowHandle(), closing.back->window()->windowHandle());
}

LateKeys* NewScriptedLateKeys() {
    return new ScriptedLateKeys;
}

ScriptedLateKeys* TheScriptedLateKeys() {
    // Gives nullptr when the backend in use is of another class.
    return dynamic_cast<ScriptedLateKeys*>(&TheLateKeys());
}
