#pragma once
// The list or table of a companion window: every key typed in it belongs to the owner, but for
// the copy key and the keys that move through its lines (KeepListKeys); no key picks a line
// by its text. The copy key, and the view's context menu, trigger the window's own copy
// action, which copies what the window means by a line, not the text as the view shows it.

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>

#include "platform/companion_window.h"

template <class View>
class CompanionView : public View {
  public:
    CompanionView(QWidget* parent, QAction* copy) : View(parent), copy_(copy) {
        KeepListKeys(this);
        copy->setShortcut(QKeySequence::Copy);  // shown in the context menu; the view takes it
        copy->setShortcutContext(Qt::WidgetShortcut);
        this->addAction(copy);
        this->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    void keyboardSearch(const QString&) override {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            copy_->trigger();
            return;
        }
        View::keyPressEvent(event);
        if (KeepsListKey(this, *event)) event->accept();
    }

  private:
    QAction* copy_;
};
