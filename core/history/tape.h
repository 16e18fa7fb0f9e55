#pragma once
// The tape: every action of the session, oldest first, as a paper roll shows it (the action
// as the keypad names it, and the X it left), with what it handed the dispatcher so that it
// can be saved as a macro. The last actions may be undone: their lines show greyed until a
// redo brings them back or a new action drops them.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/history/macro_steps.h"

struct TapeAction {
    std::string text;  // "ENTER", "SHIFT sin", "Sto 07"...
    std::string x;     // what the display shows for X after it
    // Continues the line of the action before: the next key of a number being typed, the key
    // after SHIFT.
    bool joinsPrevious = false;
    bool typesNumber = false;  // a digit, the point or <--- of a number being typed
    bool armsShift = false;    // SHIFT, arming it
    std::vector<MacroStep> steps;
    // Why a macro cannot hold this action (a paste, a menu command), or empty.
    std::string notSaved;
    // False where the action's steps, run as a macro, would leave the calculator otherwise
    // than the action did (a picture key clicked over a result out of range, say).
    bool exact = true;
};

struct TapeLine {
    std::string text;
    std::string x;
    bool undone = false;
    size_t firstAction = 0;  // the index of its first action in Actions()
    bool operator==(const TapeLine&) const = default;
};

class Tape {
  public:
    static constexpr size_t MostActions = 10000;

    // A new action: the undone ones are dropped first; the oldest goes beyond MostActions.
    void Append(TapeAction action);
    // The undone actions go, and their lines with them.
    void DropUndone();
    // The last action not undone is undone, or the last undone one done again.
    void Undo();
    void Redo();

    const std::deque<TapeAction>& Actions() const { return actions_; }
    size_t DoneActions() const { return done_; }

    size_t LineCount() const { return lineStarts_.size(); }
    TapeLine Line(size_t index) const;
    // The line as the window and a text file show it: the action, then X at the right.
    static std::string Shown(const TapeLine& line);

    // What changed since the last call: so many lines dropped at the top, and every line from
    // this one on (in the numbering after the drop) to be read again.
    struct Changes {
        size_t droppedAtTop = 0;
        size_t changedFrom = 0;
    };
    Changes TakeChanges();

  private:
    void DropOldest();
    void Changed(size_t line);

    std::deque<TapeAction> actions_;
    size_t done_ = 0;  // actions not undone, from the first
    // The first action of each line, counted from the session's first action, so that
    // dropping the oldest changes none of them.
    std::deque<size_t> lineStarts_;
    size_t dropped_ = 0;  // actions dropped off the top
    Changes changes_;
    bool anyChange_ = false;
};
