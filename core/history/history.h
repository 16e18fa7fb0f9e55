#pragma once
// Undo and redo of the user's actions, and the tape of them. An action is one key (typed,
// clicked or a picture key), one menu command, one paste, or one whole macro run: the front
// end hands each to the history, which takes the whole calculator before it runs. An action
// that leaves the calculator and the screen as they were (a Copy, a refused query, a cancelled
// dialog) is no step to undo and no line of the tape. Undo puts the last one back and shows
// it; a new action after an undo drops what could be redone. Files written and the clipboard
// are not taken back.

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "core/engine/abacord.h"
#include "core/history/calculator_state.h"
#include "core/history/shown_panel.h"
#include "core/history/tape.h"

class History {
  public:
    static constexpr size_t UndoLevels = 1000;

    // Whether the keyboard's Shift key was still held down when a key came. The Shift key arms
    // SHIFT as it goes down, an action of its own; held for the next key (to type "+" or "D"),
    // it is part of that key's action: one step, undone to before the Shift.
    enum class ShiftKey { Released, Held };

    History(TAbacord& calc, ShownPanel& shown);
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // A key typed or clicked: through the key dispatcher.
    void Key(unsigned char key, ShiftKey shift = ShiftKey::Released);
    // The same in steps, as the calculator's StartKey and ContinueKey: the action is taken
    // once the key is done.
    bool StartKey(unsigned char key, ShiftKey shift = ShiftKey::Released);
    bool ContinueKey(std::size_t keys);
    // A picture key released under the mouse: its operation alone, as the keypad runs it.
    void PictureKey(unsigned char key, void (TAbacord::*operation)());
    // A menu command the calculator answers, named as its item.
    void Command(const char* name, void (TAbacord::*handler)());

    bool CanUndo() const { return !busy_ && !undo_.empty(); }
    bool CanRedo() const { return !busy_ && !redo_.empty(); }
    // False when there was nothing to take back or bring back, or an action is still running.
    bool Undo();
    bool Redo();

    const Tape& tape() const { return tape_; }
    Tape& tape() { return tape_; }

  private:
    // What the label and the steps of an action depend on, from before it.
    struct Before {
        bool typing = false;  // a number being typed that the next digit continues
        bool shiftArmed = false;
        bool hyperbolic = false;
        bool afterTyping = false;  // the last action was a key of the number being typed
        bool afterShift = false;   // the last action armed SHIFT
        bool loaded = false;
        std::string fileName;
    };
    Before Begin(ShiftKey shift = ShiftKey::Released);
    void FinishKey();
    // Takes the action as a step, unless it changed nothing.
    void Commit(TapeAction action, bool isShiftKey = false);
    TapeAction KeyAction(unsigned char key, const Before& before) const;

    TAbacord& calc_;
    ShownPanel& shown_;
    std::deque<CalculatorState> undo_;
    std::vector<CalculatorState> redo_;
    CalculatorState before_;
    // The key being run, until it is done: what its tape line needs from before it.
    struct KeyInHand {
        unsigned char key;
        Before before;
        std::vector<MacroStep> runSteps;  // a run's file, read before the run
        bool runKept;
    };
    std::optional<KeyInHand> keyInHand_;
    // The Shift key was the last step taken, nothing undone or redone since: a key that comes
    // with it held joins it.
    bool shiftKeyLast_ = false;
    std::optional<TapeAction> heldShift_;  // the Shift key's action, joined by the action begun
    Tape tape_;
    bool busy_ = false;  // an action is running (a dialog of it may be open)
};
