#include "platform/extra_shortcuts.h"

#include <QKeySequence>
#include <QShortcut>

#include "platform/resource.h"
#include "platform/window_objects.h"

void InstallExtraShortcuts(DialogWindow* window) {
    if (window == nullptr || !window->top || window->tmpl->menu == nullptr) return;
    const MenuTemplate* menu = FindMenuTemplate(window->tmpl->menu);
    if (menu == nullptr) return;
    for (const PopupTemplate& popup : menu->popups) {
        for (const MenuItemTemplate& item : popup.items) {
            if (item.desktopKeys == nullptr) continue;
            auto* shortcut =
                new QShortcut(QKeySequence(QString::fromLatin1(item.desktopKeys)), window->top);
            const int id = item.id;
            QObject::connect(shortcut, &QShortcut::activated, window->top,
                             [window, id] { window->Command(id); });
        }
    }
}
