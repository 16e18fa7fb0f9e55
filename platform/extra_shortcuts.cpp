/*
 * Turns the key texts beside a window's menu items into Qt shortcuts on its top-level widget, each
 * passing its item's id to the window's Command. A companion window gets shortcuts of its own that
 * only activate the owner's, so the link from key to command exists in one place. Sharing reads
 * the shortcuts already present on the owner, so installation has to come first.
 */
#include "platform/extra_shortcuts.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

#include "platform/resource.h"
#include "platform/window_objects.h"

namespace {

// Marks the shortcuts made from the menu template, so that companions find them.
const char* const DesktopShortcutProperty = "desktopShortcut";

// Actions at any depth below the window count, because findChildren searches recursively unless
// told otherwise.
bool BindsItself(const QWidget* window, const QKeySequence& key) {
    const QList<QAction*> actions = window->findChildren<QAction*>();
    return std::any_of(actions.begin(), actions.end(),
                       [&key](const QAction* action) { return action->shortcuts().contains(key); });
}

}  // namespace

void InstallExtraShortcuts(DialogWindow* window) {
    if (window == nullptr || !window->top || window->tmpl->menu == nullptr) return;
    const MenuTemplate* menu = FindMenuTemplate(window->tmpl->menu);
    if (menu == nullptr) return;
    for (const PopupTemplate& popup : menu->popups) {
        for (const MenuItemTemplate& item : popup.items) {
            if (item.desktopKeys == nullptr) continue;
            auto* shortcut =
                new QShortcut(QKeySequence(QString::fromLatin1(item.desktopKeys)), window->top);
            shortcut->setProperty(DesktopShortcutProperty, true);
            const int id = item.id;
            QObject::connect(shortcut, &QShortcut::activated, window->top,
                             [window, id] { window->Command(id); });
        }
    }
}

void ShareExtraShortcuts(QWidget* companion, const QWidget* owner) {
    if (companion == nullptr || owner == nullptr) return;
    for (QShortcut* own : owner->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
        // A key bound twice in one window is ambiguous to Qt, which then triggers neither binding,
        // so the companion's own action keeps the key.
        if (!own->property(DesktopShortcutProperty).toBool() || BindsItself(companion, own->key()))
            continue;
        auto* shared = new QShortcut(own->key(), companion);
        // Signal to signal with the owner's shortcut as receiver: the link ends by itself when
        // that shortcut is destroyed.
        QObject::connect(shared, &QShortcut::activated, own, &QShortcut::activated);
    }
}
