// The loans of the keyboard open: who borrowed it from which control, and giving it back.

#include "platform/keyboard_loan.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/late_keys.h"

namespace {

class KeyboardLoan {
  public:
    KeyboardLoan(QWidget* borrower, QWidget* lender) : borrower_(borrower), lender_(lender) {}

    bool IsTo(const QWidget* borrower) const { return borrower_ == borrower; }

    // The keys that still come for the borrower go to the lender's window, which gets the
    // keyboard at once.
    void BorrowerCloses() const {
        QWidget* window = LenderWindow();
        if (borrower_ == nullptr || window == nullptr) return;
        TheLateKeys().Closing(borrower_, window);
        if (QApplication::activeWindow() != window) window->activateWindow();
    }

    // The lender's window has the keyboard again, and the lender itself where the keyboard is
    // still with the borrower: a control that took it since keeps it, and a window given the
    // keyboard back puts it on its own focus control.
    void GiveBack() const {
        QWidget* window = LenderWindow();
        if (window == nullptr) return;
        if (QApplication::activeWindow() != window) window->activateWindow();
        const QWidget* focus = QApplication::focusWidget();
        const bool withBorrower = focus != nullptr && borrower_ != nullptr &&
                                  (focus == borrower_ || borrower_->isAncestorOf(focus));
        if (withBorrower || (focus == nullptr && !lender_->isWindow())) {
            lender_->setFocus(Qt::OtherFocusReason);
        }
    }

  private:
    QWidget* LenderWindow() const {
        QWidget* window = lender_ != nullptr ? lender_->window() : nullptr;
        return window != nullptr && window->isVisible() ? window : nullptr;
    }

    QPointer<QWidget> borrower_;
    QPointer<QWidget> lender_;  // the control that had the keyboard, or a window where none had
};

// The loans open, the latest last.
std::vector<std::unique_ptr<KeyboardLoan>>& Loans() {
    static std::vector<std::unique_ptr<KeyboardLoan>> loans;
    return loans;
}

KeyboardLoan* Lend(QWidget* borrower, QWidget* lender) {
    Loans().push_back(std::make_unique<KeyboardLoan>(borrower, lender));
    return Loans().back().get();
}

KeyboardLoan* LoanTo(const QWidget* borrower) {
    const auto& loans = Loans();
    const auto found = std::find_if(loans.rbegin(), loans.rend(),
                                    [borrower](const auto& loan) { return loan->IsTo(borrower); });
    return found == loans.rend() ? nullptr : found->get();
}

// Ends a loan, the keyboard given back or not. Giving it back moves the focus, and the bar's
// loan hears focus moves: the loan is out of the list by then.
std::unique_ptr<KeyboardLoan> Settle(const KeyboardLoan* loan) {
    auto& loans = Loans();
    const auto found = std::find_if(loans.begin(), loans.end(),
                                    [loan](const auto& open) { return open.get() == loan; });
    if (found == loans.end()) return nullptr;
    std::unique_ptr<KeyboardLoan> settled = std::move(*found);
    loans.erase(found);
    return settled;
}

void GiveBack(const KeyboardLoan* loan) {
    if (const std::unique_ptr<KeyboardLoan> settled = Settle(loan)) settled->GiveBack();
}

// The control that has the keyboard, else the active window, else the fallback's window.
QWidget* KeyboardHolder(QWidget* fallback) {
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return fallback != nullptr ? fallback->window() : nullptr;
}

QMenuBar* MenuBarWithKeyboard() {
    return qobject_cast<QMenuBar*>(QApplication::focusWidget());
}

// A bar in its keyboard mode shows a title selected, its menu open or not.
bool Armed(const QMenuBar* bar) {
    return bar->activeAction() != nullptr;
}

// Giving the keyboard back to the control the bar took it from ends the bar's mode too.
void GiveBackFromMenuBar(QMenuBar* bar) {
    if (const KeyboardLoan* loan = LoanTo(bar)) GiveBack(loan);
}

void LendToMenu(QMenu* menu) {
    Settle(LoanTo(menu));
    Lend(menu, KeyboardHolder(menu->parentWidget()));
}

// A menu never has the focus: what it gives back is the keys that still come for it.
void MenuCloses(const QMenu* menu) {
    if (const KeyboardLoan* loan = LoanTo(menu)) {
        loan->BorrowerCloses();
        GiveBack(loan);
    }
}

}  // namespace

int ExecWithKeyboardLent(QDialog& dialog) {
    EndMenuMode();
    const KeyboardLoan* loan = Lend(&dialog, KeyboardHolder(dialog.parentWidget()));
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        // A box closes right after the click of its button (by Return or Escape too).
        QObject::connect(box, &QMessageBox::buttonClicked, box, [box] { BorrowerCloses(box); });
    }
    const int result = dialog.exec();
    LateKeys::PassOnKeysReadIn();
    GiveBack(loan);
    return result;
}

void BorrowerCloses(QWidget* dialog) {
    if (const KeyboardLoan* loan = LoanTo(dialog)) loan->BorrowerCloses();
}

void LendKeyboardToMenuBar(QMenuBar* bar) {
    QObject::connect(qApp, &QApplication::focusChanged, bar, [bar](QWidget* old, QWidget* now) {
        const bool fromItsWindow = old != nullptr && old->window() == bar->window();
        if (now == bar && (fromItsWindow || LoanTo(bar) == nullptr)) {
            Settle(LoanTo(bar));
            Lend(bar, fromItsWindow ? old : bar->window());
        } else if (old == bar && now != nullptr) {
            // The keyboard has gone on by itself: Qt gave it back, or a click took it.
            Settle(LoanTo(bar));
        }
    });
}

void EndMenuMode() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (QMenuBar* bar = MenuBarWithKeyboard()) GiveBackFromMenuBar(bar);
}

bool FollowKeyboardLoans(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            if (auto* menu = qobject_cast<QMenu*>(watched)) LendToMenu(menu);
            return false;
        case QEvent::Hide:
            if (auto* menu = qobject_cast<QMenu*>(watched)) MenuCloses(menu);
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // As a key comes from the window system, before Qt picks the widget it goes to.
            if (!watched->isWindowType()) return false;
            if (TheLateKeys().SendOnKeyForClosedWindow(watched, event)) return true;
            QMenuBar* bar = MenuBarWithKeyboard();
            if (event->type() == QEvent::KeyPress && bar != nullptr && !Armed(bar)) {
                GiveBackFromMenuBar(bar);
            }
            return false;
        }
        default: return false;
    }
}
