#pragma once
// "Abacord Tape": a window beside the keypad with one line for each action of the session,
// oldest first, as a paper roll shows it; the lines undone show greyed. Its lines, undone ones
// too, are gone through with the keys any list takes (the others typed there go to the
// keypad), copied, and saved as text or as a macro file the Run key reads.

#include <QWidget>
#include <string>

#include "platform/types.h"

class History;
class Panel;
class QAction;
class QLabel;
class QListWidget;
struct TapeMacro;

class TTapeWindow : public QWidget {
  public:
    // Shows the tape of `history` for the keypad window `keypad`; copies go to the clipboard
    // through `clipboard`.
    TTapeWindow(History& history, Panel& clipboard, HWND keypad);

    // Shows the window beside the keypad the first time, and brings it forward.
    void Open();
    // The tape has changed: its lines follow.
    void TapeChanged();
    // Puts the selected lines, as shown, on the clipboard.
    void CopySelectedLines();

    // Each save is whole or not at all, and the window says which below the lines (a screen
    // reader is told too): false with the reason when the file cannot be written, the file
    // that was there left as it was.
    // Writes the lines as shown.
    bool SaveAsText(const std::string& path, std::string& reason);
    // Writes the actions from the selected line on (from the first with none selected) as a
    // macro file.
    bool SaveAsMacro(const std::string& path, TapeMacro& macro, std::string& reason);

    QListWidget* Lines() const { return list_; }
    // What the last save came to: "Saved to PATH" or "Not saved: REASON".
    QString SaveOutcome() const;

  private:
    void AskAndSaveAsText();
    void AskAndSaveAsMacro();
    size_t FirstActionToSave() const;
    bool Saved(bool written, const std::string& path, const std::string& reason);

    History& history_;
    Panel& clipboard_;
    QAction* copy_;
    QListWidget* list_;
    QLabel* outcome_;
    bool placed_ = false;
};
