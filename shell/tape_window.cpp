#include "shell/tape_window.h"

#include <QAction>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <algorithm>

#include "core/history/history.h"
#include "core/history/tape_macro.h"
#include "core/terms/panel.h"
#include "platform/companion_view.h"
#include "platform/companion_window.h"
#include "platform/keyboard_loan.h"
#include "platform/notification.h"
#include "platform/window_placement.h"

namespace {

constexpr char Caption[] = "Abacord Tape";
constexpr char ListName[] = "Tape";
constexpr char ListDescription[] =
    "Every action of the session, oldest first, with the X it left; lines undone are greyed";
constexpr char UndoneSaid[] = ", undone";  // after an undone line's text, for a screen reader
constexpr int VisibleLines = 20;
constexpr char TextFiles[] = "Text files (*.txt);;All files (*)";
constexpr char MacroFiles[] = "Macro files (*.abk);;All files (*)";

// An undone line is greyed, and still reached with the keys and read, as undone; it cannot be
// picked, so that what is copied or saved from a line is never undone.
void ShowLine(QListWidgetItem* item, const TapeLine& line) {
    const QString text = QString::fromStdString(Tape::Shown(line));
    if (item->text() != text) item->setText(text);
    const Qt::ItemFlags flags =
        line.undone ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (item->flags() != flags) item->setFlags(flags);
    const QVariant said = line.undone ? QVariant(text + UndoneSaid) : QVariant();
    if (item->data(Qt::AccessibleTextRole) != said) item->setData(Qt::AccessibleTextRole, said);
    const QVariant grey =
        line.undone
            ? QVariant(item->listWidget()->palette().brush(QPalette::Disabled, QPalette::Text))
            : QVariant();
    if (item->data(Qt::ForegroundRole) != grey) item->setData(Qt::ForegroundRole, grey);
}

// Qt's save dialog, which asks before it lets a file be overwritten; a name typed without an
// extension gets this one. Empty when cancelled.
QString AskSavePath(QWidget* parent, const char* caption, const char* filter, const char* suffix) {
    KeyboardBorrowingDialog<QFileDialog> dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (ExecWithKeyboardLent(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

// A box with OK, as QMessageBox's own warning and information boxes are.
void ShowNote(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    KeyboardBorrowingDialog<QMessageBox> box(icon, Caption, text, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    ExecWithKeyboardLent(box);
}

bool WriteAll(QSaveFile& file, const std::string& text) {
    const auto size = static_cast<qint64>(text.size());
    // A short write goes on where it stopped: the write that then fails says why.
    for (qint64 written = 0; written < size;) {
        const qint64 more = file.write(text.data() + written, size - written);
        if (more <= 0) return false;
        written += more;
    }
    return true;
}

// Whole or not at all: the text goes to a new file beside the old one, which takes the old
// one's place only once all of it is written. A save that fails (a full device) leaves the
// old file as it was and no part of the new one. Unbuffered, so that a write that fails is
// known at once: Qt 6.4's commit misses a failure of its own last flush and puts the short
// file in place.
bool WriteFile(const std::string& path, const std::string& text, std::string& reason) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, text)) {
        reason = file.errorString().toStdString();
        return false;  // the new file goes with `file`
    }
    if (!file.commit()) {
        reason = file.errorString().toStdString();
        return false;
    }
    return true;
}

}  // namespace

TTapeWindow::TTapeWindow(History& history, Panel& clipboard, HWND keypad)
    : history_(history),
      clipboard_(clipboard),
      copy_(new QAction("&Copy", this)),
      list_(new CompanionView<QListWidget>(this, copy_)),
      outcome_(new QLabel(this)) {
    MakeCompanionWindow(this, keypad);
    setWindowTitle(Caption);

    list_->setAccessibleName(ListName);
    list_->setAccessibleDescription(ListDescription);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setUniformItemSizes(true);

    connect(copy_, &QAction::triggered, this, &TTapeWindow::CopySelectedLines);

    auto* asText = new QPushButton("Save as &text...", this);
    auto* asMacro = new QPushButton("Save as &macro...", this);
    asText->setAutoDefault(false);
    asMacro->setAutoDefault(false);
    connect(asText, &QPushButton::clicked, this, &TTapeWindow::AskAndSaveAsText);
    connect(asMacro, &QPushButton::clicked, this, &TTapeWindow::AskAndSaveAsMacro);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(asText);
    buttons->addWidget(asMacro);
    buttons->addStretch();
    outcome_->setWordWrap(true);
    outcome_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    layout->addWidget(outcome_);

    const QFontMetrics metrics(list_->font());
    resize(metrics.horizontalAdvance(QString(Tape::Shown({"", "", false, 0}).size() + 8, 'M')),
           metrics.height() * VisibleLines);

    history_.tape().TakeChanges();  // the window starts from the whole tape
    for (size_t i = 0; i < history_.tape().LineCount(); ++i) {
        auto* item = new QListWidgetItem(list_);
        ShowLine(item, history_.tape().Line(i));
    }
    list_->scrollToBottom();
}

void TTapeWindow::Open() {
    if (!placed_) {
        // Below the keypad where the screen has room, else above it, else beside it.
        PlaceBesideOwner(this, parentWidget(), {Side::Below, Side::Above, Side::Right, Side::Left});
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void TTapeWindow::TapeChanged() {
    const Tape& tape = history_.tape();
    const Tape::Changes changes = history_.tape().TakeChanges();
    // Rows leave the top first, because changedFrom is then used as an index into the shortened
    // list. With 100 rows, one dropped, changedFrom 99 and 100 lines in the tape, 99 rows remain,
    // none is redrawn and row 99 is appended. takeItem hands over the item, hence the delete.
    for (size_t i = 0; i < changes.droppedAtTop && list_->count() > 0; ++i) {
        delete list_->takeItem(0);
    }
    const size_t lines = tape.LineCount();
    while (static_cast<size_t>(list_->count()) > lines) delete list_->takeItem(list_->count() - 1);
    // Read before the appending loop makes the counts equal. A change that adds no row, such as
    // lines being greyed, leaves the scroll position alone.
    const bool grows = static_cast<size_t>(list_->count()) < lines;
    for (size_t i = std::min(changes.changedFrom, static_cast<size_t>(list_->count()));
         i < static_cast<size_t>(list_->count()); ++i) {
        ShowLine(list_->item(static_cast<int>(i)), tape.Line(i));
    }
    for (size_t i = static_cast<size_t>(list_->count()); i < lines; ++i) {
        ShowLine(new QListWidgetItem(list_), tape.Line(i));
    }
    if (grows) list_->scrollToBottom();
}

void TTapeWindow::CopySelectedLines() {
    std::vector<int> rows;
    for (const QListWidgetItem* item : list_->selectedItems()) rows.push_back(list_->row(item));
    if (rows.empty()) return;
    // The selection does not come in tape order: rows picked as 7, 2, 5 are copied as 2, 5, 7.
    std::sort(rows.begin(), rows.end());
    std::string text;
    for (int row : rows) {
        text += Tape::Shown(history_.tape().Line(static_cast<size_t>(row))) + "\n";
    }
    clipboard_.PutClipboardText(text.c_str());
}

bool TTapeWindow::SaveAsText(const std::string& path, std::string& reason) {
    std::string text;
    const Tape& tape = history_.tape();
    for (size_t i = 0; i < tape.LineCount(); ++i) text += Tape::Shown(tape.Line(i)) + "\n";
    return Saved(WriteFile(path, text, reason), path, reason);
}

size_t TTapeWindow::FirstActionToSave() const {
    for (const QListWidgetItem* item : list_->selectedItems()) {
        const int row = list_->row(item);
        // The macro starts at an action, not a row, so the row is translated through its line's
        // firstAction.
        if (row >= 0) return history_.tape().Line(static_cast<size_t>(row)).firstAction;
    }
    return 0;
}

bool TTapeWindow::SaveAsMacro(const std::string& path, TapeMacro& macro, std::string& reason) {
    macro = TapeAsMacro(history_.tape(), FirstActionToSave());
    return Saved(WriteFile(path, macro.text, reason), path, reason);
}

bool TTapeWindow::Saved(bool written, const std::string& path, const std::string& reason) {
    const QString said = written ? "Saved to " + QString::fromStdString(path)
                                 : "Not saved: " + QString::fromStdString(reason);
    outcome_->setText(said);
    if (written) AnnounceNotification(this, said.toUtf8().constData());  // a failure has its box
    return written;
}

QString TTapeWindow::SaveOutcome() const {
    return outcome_->text();
}

void TTapeWindow::AskAndSaveAsText() {
    const QString path = AskSavePath(this, "Save the Tape as Text", TextFiles, "txt");
    if (path.isEmpty()) return;
    std::string reason;
    if (!SaveAsText(path.toStdString(), reason)) {
        ShowNote(this, QMessageBox::Warning,
                 "Unable to write " + path + ": " + QString::fromStdString(reason));
    }
}

void TTapeWindow::AskAndSaveAsMacro() {
    const QString path = AskSavePath(this, "Save the Tape as a Macro", MacroFiles, "abk");
    if (path.isEmpty()) return;
    TapeMacro macro;
    std::string reason;
    if (!SaveAsMacro(path.toStdString(), macro, reason)) {
        ShowNote(this, QMessageBox::Warning,
                 "Unable to write " + path + ": " + QString::fromStdString(reason));
        return;
    }
    ShowNote(this, QMessageBox::Information, QString::fromStdString(SavedMacroNote(macro)));
}
