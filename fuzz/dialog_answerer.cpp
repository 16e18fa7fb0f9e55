#include "fuzz/dialog_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include "platform/file_dialog.h"

namespace {

constexpr int OkId = 1;
constexpr int CancelId = 2;
constexpr int MostActions = 8;

// A file no run can find, so a chosen macro file never reads the machine's own files.
constexpr const char* MissingFile = "/nonexistent-abacord-fuzz/macro.abk";

// What the edit fields are given unless the input asks for raw characters.
constexpr char Typed[] = "0123456789-+. eE";

QWidget* Control(QDialog* dialog, int id) {
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        const QVariant controlId = w->property("controlId");
        if (controlId.isValid() && controlId.toInt() == id) return w;
    }
    return nullptr;
}

// OK or Cancel by the dialog's own button, as a user would choose it.
void Press(QDialog* dialog, int id) {
    if (auto* button = qobject_cast<QAbstractButton*>(Control(dialog, id))) {
        button->click();
    } else if (id == OkId) {
        dialog->accept();
    } else {
        dialog->reject();
    }
}

void CancelIfOpen(const QPointer<QDialog>& dialog) {
    if (dialog && dialog->isVisible()) Press(dialog, CancelId);
    if (dialog && dialog->isVisible()) dialog->reject();
}

// Up to seven characters: from the digits, signs and exponent letters, or (the top bit of
// the length byte set) any Latin-1 character at all.
void TypeInto(QDialog* dialog, ByteStream& input) {
    const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
    if (edits.isEmpty()) return;
    QLineEdit* edit = edits[input.Next() % edits.size()];
    const uint8_t length = input.Next();
    QString text;
    for (int i = 0; i < length % 8; ++i) {
        const uint8_t c = input.Next();
        text += (length & 0x80) != 0 ? QChar(c) : QChar(Typed[c % (sizeof Typed - 1)]);
    }
    edit->setText(text);
}

void AnswerDialog(QDialog* dialog, ByteStream& input) {
    QPointer<QDialog> guarded(dialog);
    for (int action = 0; action < MostActions && guarded && guarded->isVisible(); ++action) {
        switch (input.Next() % 4) {
            case 0: CancelIfOpen(guarded); return;
            case 1: Press(guarded, OkId); break;  // a refused OK leaves room for more
            case 2: {
                const QList<QRadioButton*> radios = guarded->findChildren<QRadioButton*>();
                if (!radios.isEmpty()) radios[input.Next() % radios.size()]->click();
                break;
            }
            case 3: TypeInto(guarded, input); break;
        }
    }
    if (guarded && guarded->isVisible()) Press(guarded, OkId);
    CancelIfOpen(guarded);
}

void AnswerFileDialog(QDialog* dialog, ByteStream& input) {
    QPointer<QDialog> guarded(dialog);
    if (input.Next() % 2 == 1) {
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            files->selectFile(MissingFile);
            dialog->accept();
        } else {
            if (auto* name = qobject_cast<QLineEdit*>(Control(dialog, FileNameField))) {
                name->setText(MissingFile);
            }
            Press(dialog, OkId);
        }
    }
    CancelIfOpen(guarded);
}

}  // namespace

void AnswerFromInput(QDialog* dialog, ByteStream& input) {
    if (qobject_cast<QFileDialog*>(dialog) != nullptr ||
        Control(dialog, FileNameField) != nullptr) {
        AnswerFileDialog(dialog, input);
    } else {
        AnswerDialog(dialog, input);
    }
}
