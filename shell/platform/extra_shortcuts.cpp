/*
 * One table pairs menu command ids with key texts. ExtraShortcutText reads it for the menu's label
 * and InstallExtraShortcuts for the live keys, so a row changed there changes both together.
 */
#include "shell/platform/extra_shortcuts.h"

#include <QKeySequence>
#include <QShortcut>

#include "shell/platform/window_objects.h"

namespace {

struct ExtraShortcut {
    int commandId;
    const char* keys;
};

constexpr ExtraShortcut ExtraShortcuts[] = {
    {501, "Ctrl+C"},
    {502, "Ctrl+V"},
};

}  // namespace

const char* ExtraShortcutText(int commandId) {
    for (const ExtraShortcut& shortcut : ExtraShortcuts) {
        if (shortcut.commandId == commandId) return shortcut.keys;
    }
    return nullptr;
}

void InstallExtraShortcuts(DialogWindow* window) {
    if (window == nullptr || !window->top || window->tmpl->menu == nullptr) return;
    for (const ExtraShortcut& row : ExtraShortcuts) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(row.keys)), window->top);
        const int id = row.commandId;
        // Naming top as the context ends the connection with that widget; window is captured as a
        // bare pointer.
        QObject::connect(shortcut, &QShortcut::activated, window->top,
                         [window, id] { window->Command(id); });
    }
}
