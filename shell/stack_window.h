#pragma once
// "Abacord Stack": a window beside the keypad that shows the whole calculator at once. One
// row for each stack level (S at the top, X at the bottom), each of the twenty registers, each
// statistics sum and the line through the pairs, its value as the display would show it and
// in full in its tooltip. It only reads the calculator; a row can be copied, and keys typed in
// it go to the keypad, but for those that move through the rows.

#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "platform/frames.h"
#include "platform/types.h"

class Panel;
class QAction;
class QTableWidget;
class TAbacord;

class TStackWindow : public QWidget {
  public:
    // Belongs to the keypad window `keypad`; copies go to the clipboard through `clipboard`.
    TStackWindow(const TAbacord& calc, Panel& clipboard, HWND keypad);

    // Shows the window beside the keypad the first time, and brings it forward.
    void Open();
    // The calculator has changed: shown at once, or during a macro at most once a frame.
    void CalculatorChanged();
    // A macro run has ended: what it changed last is shown.
    void MacroRunEnded();
    // Puts the selected row's value in full on the clipboard.
    void CopySelectedRow();

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QRegion Refresh();
    void PlaceBesideKeypad();

    void TellUnheardRow();

    const TAbacord& calc_;
    Panel& clipboard_;
    HWND keypad_;
    // The row the reader is on changed while another window (a dialog) had the keyboard.
    bool currentRowUnheard_ = false;
    QAction* copy_;
    QTableWidget* table_;
    bool placed_ = false;
    int changesSinceClockReading_ = 0;
    FrameClock::time_point lastRefresh_;
    QTimer pendingRefresh_;        // a change during a macro that came too soon after the last
    bool refreshPending_ = false;  // pendingRefresh_ runs: known without asking it at each key
};
