/*
 * An event filter on the whole application notices modal dialogs as they are shown and has Handle
 * close them from the event loop. Handle records message boxes, and gives other dialogs to the
 * queued answers first, then to the fallback, and otherwise rejects them.
 */
#include "tests/support/modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

ModalAnswerer::ModalAnswerer() {
    qApp->installEventFilter(this);
}

ModalAnswerer::~ModalAnswerer() {
    qApp->removeEventFilter(this);
}

void ModalAnswerer::Answer(std::function<void(QDialog*)> answer) {
    answers.push_back(std::move(answer));
}

void ModalAnswerer::AnswerOthers(std::function<void(QDialog*)> answer) {
    others = std::move(answer);
}

void ModalAnswerer::AnswerBoxes(std::function<void(QMessageBox*)> answer) {
    boxes = std::move(answer);
}

bool ModalAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->isModal()) {
            QPointer<QDialog> guarded(dialog);
            // The Show event comes before the dialog's own loop runs, so the answer waits for a
            // zero timer that fires inside it. The guarded pointer turns null if the dialog is
            // destroyed first.
            QTimer::singleShot(0, this, [this, guarded] {
                if (guarded && guarded->isVisible()) Handle(guarded);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void ModalAnswerer::Handle(QDialog* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        messages.push_back(
            {box->windowTitle().toStdString(), box->text().toStdString(), box->icon()});
        if (boxes) {
            boxes(box);
        } else {
            box->button(QMessageBox::Ok)->click();
        }
        return;
    }
    if (answers.empty() && others) {
        others(dialog);
        return;
    }
    if (answers.empty()) {
        unexpected.push_back(dialog->windowTitle().toStdString());
        dialog->reject();
        return;
    }
    auto answer = std::move(answers.front());
    // Removed before the call, since the answer may open another dialog and come back here.
    answers.pop_front();
    answer(dialog);
}
