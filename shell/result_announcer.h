#pragma once
// What a screen reader is told of the keypad's display: the finished value that a key, a
// click or a menu command leaves there, once, as a notification the reader speaks wherever
// the user is. Not the digits of a number being typed (the reader echoes the keys), not the
// steps of a macro (only what its run leaves), not after a message box (the reader reads the
// box), and not for a key that only arms SHIFT or HYP or opens a window that gives no value.
// Undo and Redo tell whatever the display shows then, a number being typed too. An action
// that changes the angle mode or the display format tells the new one first, in the same
// notification ("Radians, Scientific, 7.000000E+00").

#include <string>

#include "core/terms/modes.h"
#include "platform/types.h"

class TAbacord;

class ResultAnnouncer {
  public:
    // Reads the calculator's state only while an action ends.
    explicit ResultAnnouncer(const TAbacord& calc) : calc_(calc) {}

    // One thing the user does: a key typed or clicked (its key code), a picture key or a menu
    // command (no key code). Where the outermost ends, what it left on the display is told
    // as a notification on the window.
    class Action {
      public:
        // What it tells of the display: the finished value it leaves, or (Undo and Redo)
        // whatever the display shows.
        enum class Tells { FinishedValue, WhatIsShown };

        Action(ResultAnnouncer& announcer, HWND window, int key = NoKey,
               Tells tells = Tells::FinishedValue);
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

      private:
        ResultAnnouncer& announcer_;
        HWND window_;
        int key_;
        Tells tells_;
        bool hyperbolicBefore_;
    };
    static constexpr int NoKey = -1;

    // The display now shows this text.
    void Shown(const char* text);
    // The action showed something the reader reads by itself, or a window that gave no value:
    // nothing is told for it. Not during a macro run, whose end is told whatever it showed.
    void NothingToTell();

  private:
    void Take(const char* text);
    void Begin();
    void End(HWND window, int key, Action::Tells tells, bool hyperbolicBefore);
    bool TellsValue(int key, Action::Tells tells, bool hyperbolicBefore) const;

    const TAbacord& calc_;
    int actions_ = 0;  // open actions: a key's dialog can take a click of its own
    bool shown_ = false;
    bool nothingToTell_ = false;
    std::string text_;  // as last shown during the action
    // The angle mode and the display format as the outermost action began.
    TMode modeBefore_ = DEG;
    TDisplayMode formatBefore_ = ISFIXED;
};
