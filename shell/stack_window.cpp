#include "shell/stack_window.h"

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>
#include <string>
#include <vector>

#include "core/display/display_text.h"
#include "core/display/full_text.h"
#include "core/engine/abacord.h"
#include "core/terms/panel.h"
#include "platform/companion_view.h"
#include "platform/companion_window.h"
#include "platform/frames.h"
#include "platform/notification.h"
#include "platform/window_placement.h"

namespace {

constexpr char Caption[] = "Abacord Stack";
constexpr char TableName[] = "Stack and registers";
constexpr int NameColumn = 0;
constexpr int ValueColumn = 1;
// Room in the value column for the widest display text.
constexpr char WidestText[] = "-8.888888888E-188";
constexpr int ValueMargin = 24;  // pixels beside the widest text
constexpr int RowPadding = 6;    // pixels above and below a row's text, together

struct Level {
    const char* name;
    long double Tstack::*value;
};

// X at the bottom, next to the registers, as on the keypad the display is X.
constexpr Level Levels[] = {
    {"S", &Tstack::S}, {"T", &Tstack::T}, {"Z", &Tstack::Z}, {"Y", &Tstack::Y}, {"X", &Tstack::X},
};

constexpr int XRow = 4;  // the row of Levels that shows X

constexpr int Registers = sizeof Reg / sizeof Reg[0];

struct Sum {
    const char* name;
    double TAbacord::*value;
};

constexpr char CountName[] = "n";
constexpr Sum Sums[] = {
    {"Σx", &TAbacord::sumx},   {"Σx²", &TAbacord::sumx2}, {"Σy", &TAbacord::sumy},
    {"Σy²", &TAbacord::sumy2}, {"Σxy", &TAbacord::sumxy},
};

struct RowText {
    QString name;
    std::string shown;  // as the display would show the value
    std::string full;   // the value in full: the tooltip, and what a copy puts on the clipboard
};

std::string Shown(double value) {
    return FormatDisplayText(value, DisplayMode, FIX).text;
}

RowText ValueRow(const char* name, double value) {
    return {name, Shown(value), FullValueText(value)};
}

// The line's rows stay while there is no line, their values empty: a screen reader keeps its
// place in a table whose rows never move, and reads an empty value as blank.
constexpr char SlopeName[] = "Slope";
constexpr char InterceptName[] = "Intercept";
constexpr char CorrelationName[] = "Correlation r";

void AddLineRows(const TAbacord& calc, std::vector<RowText>& rows) {
    const std::optional<FittedLine> line = calc.Line();
    rows.push_back(line ? ValueRow(SlopeName, line->slope) : RowText{SlopeName, "", ""});
    rows.push_back(line ? ValueRow(InterceptName, line->intercept)
                        : RowText{InterceptName, "", ""});
    rows.push_back(line && line->r ? ValueRow(CorrelationName, *line->r)
                                   : RowText{CorrelationName, "", ""});
}

// Every row, top to bottom, from the calculator as it stands.
std::vector<RowText> RowsOf(const TAbacord& calc) {
    std::vector<RowText> rows;
    for (const Level& level : Levels) {
        const long double value = stack.*level.value;
        if (level.value == &Tstack::X && calc.IsTyping()) {
            // A number being typed is shown as typed, as the display shows it.
            rows.push_back({level.name, calc.Number, calc.Number});
        } else {
            rows.push_back({level.name, Shown(static_cast<double>(value)), FullValueText(value)});
        }
    }
    for (int r = 0; r < Registers; ++r) {
        rows.push_back(
            {QString("R%1").arg(r, 2, 10, QChar('0')), Shown(Reg[r]), FullValueText(Reg[r])});
    }
    rows.push_back(
        {CountName, Shown(static_cast<double>(calc.sumcount)), std::to_string(calc.sumcount)});
    for (const Sum& sum : Sums) {
        const double value = calc.*sum.value;
        rows.push_back({QString::fromUtf8(sum.name), Shown(value), FullValueText(value)});
    }
    AddLineRows(calc, rows);
    return rows;
}

class StackTable : public CompanionView<QTableWidget> {
  public:
    using CompanionView::CompanionView;

  protected:
    // Rows are what is picked here: Home and End go to the first and the last, as in a list.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
        return QTableWidget::moveCursor(action, modifiers);
    }
};

// A cell's text is its accessible name; a screen reader hears of a new one as a name change
// (the table's own notice of changed data does not reach it).
void AnnounceNewText(QTableWidget* table, int row, int column) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
    if (view == nullptr || view->tableInterface() == nullptr) return;
    if (QAccessibleInterface* cell = view->tableInterface()->cellAt(row, column)) {
        QAccessibleEvent changed(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QTableWidgetItem* ReadOnlyItem(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

TStackWindow::TStackWindow(const TAbacord& calc, Panel& clipboard, HWND keypad)
    : calc_(calc),
      clipboard_(clipboard),
      keypad_(keypad),
      copy_(new QAction("&Copy", this)),
      table_(new StackTable(this, copy_)) {
    MakeCompanionWindow(this, keypad);
    PresentAtMostOnceAFrame(this);
    setWindowTitle(Caption);

    const std::vector<RowText> rows = RowsOf(calc_);
    table_->setAccessibleName(TableName);
    table_->setColumnCount(2);
    table_->setRowCount(static_cast<int>(rows.size()));
    table_->setHorizontalHeaderLabels({"Name", "Value"});
    table_->verticalHeader()->hide();
    const int rowHeight = table_->fontMetrics().height() + RowPadding;
    table_->verticalHeader()->setMinimumSectionSize(rowHeight);
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);
    table_->setAlternatingRowColors(true);
    for (int row = 0; row < table_->rowCount(); ++row) {
        table_->setItem(row, NameColumn, ReadOnlyItem(rows[row].name, Qt::AlignLeft));
        table_->setItem(row, ValueColumn, ReadOnlyItem(QString(), Qt::AlignRight));
    }

    connect(copy_, &QAction::triggered, this, &TStackWindow::CopySelectedRow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);

    table_->resizeColumnToContents(NameColumn);
    table_->setColumnWidth(ValueColumn, fontMetrics().horizontalAdvance(WidestText) + ValueMargin);
    table_->horizontalHeader()->setStretchLastSection(true);
    const int frame = 2 * table_->frameWidth();
    // Room for the scroll bar a screen too short for every row brings, so that it never covers
    // the values; while all the rows fit, the value column takes that room.
    const int scrollBar = table_->verticalScrollBar()->sizeHint().width();
    resize(table_->horizontalHeader()->length() + frame + scrollBar,
           table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length() +
               frame);

    pendingRefresh_.setSingleShot(true);
    connect(&pendingRefresh_, &QTimer::timeout, this, [this] { Refresh(); });
    Refresh();
}

void TStackWindow::Open() {
    if (!placed_) {
        PlaceBesideKeypad();
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

// To the left of the keypad where the screen has room, else to its right.
void TStackWindow::PlaceBesideKeypad() {
    PlaceBesideOwner(this, parentWidget(), {Side::Left, Side::Right, Side::Below, Side::Above});
}

// During a macro run the rows are brought up to date at most once a display frame; the frame
// that shows the keypad's changes shows them too.
void TStackWindow::CalculatorChanged() {
    if (!isVisible()) return;  // brought up to date when shown
    if (!calc_.MacroRunning()) {
        Refresh();
        return;
    }
    // Shown when the event loop next runs (a dialog the macro opens) unless it is shown sooner.
    if (!refreshPending_) {
        refreshPending_ = true;
        pendingRefresh_.start(std::chrono::ceil<std::chrono::milliseconds>(DisplayFrame()));
    }
    if (++changesSinceClockReading_ < ChangesBetweenClockReadings) return;
    changesSinceClockReading_ = 0;
    if (FrameClock::now() < lastRefresh_ + DisplayFrame()) return;
    Refresh();
}

void TStackWindow::MacroRunEnded() {
    if (!calc_.MacroRunning() && isVisible()) Refresh();
}

void TStackWindow::CopySelectedRow() {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    if (selected.isEmpty()) return;
    const std::vector<RowText> rows = RowsOf(calc_);
    const std::string& full = rows[static_cast<size_t>(selected.front()->row())].full;
    if (full.empty()) return;  // a line's row while there is no line
    clipboard_.PutClipboardText(full.c_str());
}

void TStackWindow::showEvent(QShowEvent* event) {
    Refresh();
    QWidget::showEvent(event);
}

// A screen reader ignores the changes of a window without the keyboard: the row it is on, if it
// changed meanwhile, is told once as the keyboard comes back. X's changes the keypad tells.
void TStackWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) TellUnheardRow();
    QWidget::changeEvent(event);
}

void TStackWindow::TellUnheardRow() {
    if (!currentRowUnheard_) return;
    currentRowUnheard_ = false;
    const int row = table_->currentRow();
    if (row < 0) return;
    const QString told =
        table_->item(row, NameColumn)->text() + ' ' + table_->item(row, ValueColumn)->text();
    AnnounceNotification(keypad_, told.toUtf8().constData());
}

// Only the cells whose text changed are set, so that only they are redrawn and announced;
// their place in the table is returned.
QRegion TStackWindow::Refresh() {
    pendingRefresh_.stop();
    refreshPending_ = false;
    lastRefresh_ = FrameClock::now();
    QRegion changed;
    const std::vector<RowText> rows = RowsOf(calc_);
    for (int row = 0; row < table_->rowCount(); ++row) {
        QTableWidgetItem* value = table_->item(row, ValueColumn);
        const QString shown = QString::fromStdString(rows[static_cast<size_t>(row)].shown);
        const QString full = QString::fromStdString(rows[static_cast<size_t>(row)].full);
        if (value->text() != shown) {
            value->setText(shown);
            AnnounceNewText(table_, row, ValueColumn);
            changed += table_->visualItemRect(value);
            if (row == table_->currentRow() && row != XRow && !isActiveWindow()) {
                currentRowUnheard_ = true;
            }
        }
        if (value->toolTip() != full) value->setToolTip(full);
    }
    return changed;
}
