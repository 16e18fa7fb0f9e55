// The menu bar of a window whose template names a menu.

#include "platform/menu.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "platform/keyboard_loan.h"
#include "platform/window_objects.h"

namespace {

// Items after a separator of the bar itself stand at its right end. A bar armed for the
// keyboard (Alt, or Escape out of a menu) shows its title as an open one, as the old system
// did, so that nobody wonders why digits seem dead; a title under the pointer stays plain.
class MenuBarStyle : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item != nullptr && (item->state & State_Selected) &&
            widget != nullptr && widget->hasFocus()) {
            QStyleOptionMenuItem armed = *item;
            armed.state |= State_Sunken;
            QProxyStyle::drawControl(element, &armed, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DrawMenuBarSeparator) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A byte 8 in an item's text right-aligns what follows; Qt shows text after a tab in the
// column at the right of the menu.
QString ItemText(const char* text) {
    return QString::fromUtf8(text).replace(QChar(8), QChar('\t'));
}

QMenu* BuildPopup(DialogWindow* window, const PopupTemplate& popup, QWidget* parent) {
    auto* menu = new QMenu(QString::fromUtf8(popup.text), parent);
    for (const MenuItemTemplate& item : popup.items) {
        if (item.id == 0) {
            menu->addSeparator();
            continue;
        }
        QString text = ItemText(item.text);
        if (item.desktopKeys != nullptr) text += '\t' + QString::fromLatin1(item.desktopKeys);
        QAction* action = menu->addAction(text);
        action->setEnabled(!item.grayed);
        const int id = item.id;
        action->setData(id);
        // A command ends the bar's keyboard mode before it runs: Qt would leave the keyboard
        // with a bar whose menu was opened again from the armed bar.
        QObject::connect(action, &QAction::triggered, menu, [window, id] {
            EndMenuMode();
            window->Command(id);
        });
    }
    return menu;
}

// Alt with a letter must open the menu underlined with it: a push button that underlines the
// same letter keeps its look but not the shortcut, since two owners of one shortcut make Qt
// fire neither.
void DropClashingMnemonics(DialogWindow* window, const QMenuBar* bar) {
    QList<QKeySequence> menuKeys;
    for (const QAction* title : bar->actions()) {
        if (!title->isSeparator()) menuKeys.append(QKeySequence::mnemonic(title->text()));
    }
    for (const auto& control : window->controls) {
        auto* button = qobject_cast<QAbstractButton*>(control->widget.data());
        if (button == nullptr) continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (!mnemonic.isEmpty() && menuKeys.contains(mnemonic)) button->setShortcut({});
    }
}

}  // namespace

void AttachMenu(DialogWindow* window) {
    if (window->tmpl->menu == nullptr || window->top->layout() == nullptr) return;
    const MenuTemplate* menu = FindMenuTemplate(window->tmpl->menu);
    if (menu == nullptr) return;
    auto* bar = new QMenuBar(window->top);
    auto* style = new MenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
    bool rightPart = false;
    for (const PopupTemplate& popup : menu->popups) {
        if (popup.rightAligned && !rightPart) {
            bar->addSeparator();
            rightPart = true;
        }
        bar->addMenu(BuildPopup(window, popup, bar));
    }
    window->top->layout()->setMenuBar(bar);
    DropClashingMnemonics(window, bar);
    LendKeyboardToMenuBar(bar);
}

bool EnableMenuItem(HWND window, int command, bool enabled) {
    if (window == nullptr || window->owner == nullptr || !window->owner->top) return false;
    auto* bar = window->owner->top->findChild<QMenuBar*>();
    if (bar == nullptr) return false;
    bool found = false;
    for (QAction* title : bar->actions()) {
        if (title->menu() == nullptr) continue;
        for (QAction* item : title->menu()->actions()) {
            if (item->isSeparator() || item->data() != QVariant(command)) continue;
            item->setEnabled(enabled);
            found = true;
        }
    }
    return found;
}
