#pragma once
// Everything the calculator needs from its surroundings. The core (TAbacord) reaches the world
// only through these calls; the keypad window, the batch tool and the tests' recording panel
// each implement them. Every call is made on the thread that runs the calculator and returns
// only when its work is done, so the core's steps keep their order whatever is behind it.

#include <cstdint>
#include <optional>
#include <string>

#include "core/terms/modes.h"

// The four indicators beside the display, by their control ids.
enum class Indicator : int16_t {
    AngleMode = 350,
    Shift = 360,
    Hyperbolic = 397,
    DisplayFormat = 398,
};

// The icon a message is shown with.
enum class MessageIcon { Stop, Exclamation, Asterisk };

// Why X became Error.
enum class ErrorCause {
    DivisionByZero,     // divide, or 1/x, by zero
    Overflow,           // a result beyond the display's range
    NoRealResult,       // a result that is not a number (a fractional power of a negative)
    FactorialNotWhole,  // x! of a number that is not whole
    SumsOverflow,       // a pair the statistics sums cannot take
};

// What the register dialog is asked for.
enum class RegisterUse { Store, Recall };

// Why a digit or point typed went into no number.
enum class EntryRefusal {
    Full,         // the number being typed holds the most characters an entry takes
    SecondPoint,  // the number being typed has its point already
};

// The choices of the Preferences dialog, all of them filled in when it closes with OK.
struct Preferences {
    TMode mode = DEG;
    TDisplayMode displayMode = ISFIXED;
    int16_t digits = 4;       // 1 to 9
    char modeString[9] = "";  // "Degrees", "Radians" or "H.MS"
    char dispString[9] = "";  // "Fixed" or "Sci"
};

class Panel {
  public:
    virtual ~Panel() = default;

    /* ShowDisplay: the number display shows exactly this terminated text from now until the next
       call.
       Called by UpdateDisplay at the end of every key and by StringDisplay ("Macro in use..."
       shows the macro's path, of any length). Before the display exists the call is ignored. */
    virtual void ShowDisplay(const char* text) = 0;

    /* ShowIndicator: the indicator shows this text ("SHIFT", "HYP", " " for blank, "Degrees",
       "Fixed"...). Called by Shift, HYP, the trigonometric keys and Preferences OK. */
    virtual void ShowIndicator(Indicator which, const char* text) = 0;

    /* FlashPictureKey: shows the press of one of the five picture keys, given by its key code
       (Enter, RollDown, SquareRoot, SigmaPlus, SigmaMinus): the pressed picture, a short hold,
       the released picture. Called by Process before the key's operation runs; the caller
       relies on the released picture being drawn when it returns. */
    virtual void FlashPictureKey(unsigned char key) = 0;

    /* ShowMessage: a message with an OK button only. Returns when the user has closed it; the
       calculator goes on from there. */
    virtual void ShowMessage(const char* caption, const char* text, MessageIcon icon) = 0;

    /* ShowAbout: the About box; returns when it is closed. Key 65 and the first paint. */
    virtual void ShowAbout() = 0;

    /* AskExponent: the exponent dialog. True when OK was chosen; exponent is then the power of
       ten accepted, from -99 to 99 and never 0 (the dialog itself refuses anything else). */
    virtual bool AskExponent(int16_t& exponent) = 0;

    /* AskRegister: the Store or Recall dialog. True when OK was chosen; reg is then the
       register picked, 0 to 19. The caller stores or recalls it. */
    virtual bool AskRegister(RegisterUse use, int& reg) = 0;

    /* AskPreferences: the Preferences dialog. True when OK was chosen with every field filled;
       choice then holds them all. The caller applies them. */
    virtual bool AskPreferences(Preferences& choice) = 0;

    /* AskMacroFile: the Load dialog, starting from the pattern in path ("*.abk"). True when OK
       was chosen; path is then the chosen file's full path. On Cancel path is left alone. */
    virtual bool AskMacroFile(std::string& path) = 0;

    /* PutClipboardText: puts plain text on the system clipboard (Copy). */
    virtual void PutClipboardText(const char* text) = 0;

    /* TakeClipboardText: the clipboard's plain text (Paste), or nothing when it holds no plain
       text or cannot be opened. */
    virtual std::optional<std::string> TakeClipboardText() = 0;

    /* MacroRunStarts / MacroRunEnds: a macro run begins and ends; between them keys come from
       the file, not from the user, as fast as the calculator takes them. Always paired. When
       MacroRunEnds is called, the text of the run's last ShowDisplay is still in place, as it
       was shown: a panel that keeps the display's text may take it then rather than at each
       of the run's keys. */
    virtual void MacroRunStarts() = 0;
    virtual void MacroRunEnds() = 0;

    /* The calls below only report; a panel that has no use for them leaves them as they are.

       MacroLineStarts: the run reads line `line` of the file, counted as the Bad data message
       counts it (a piece of 79 characters is a line of its own). Called before its keys. */
    virtual void MacroLineStarts(int64_t /*line*/) {}

    /* KeyIgnored: a key with no operation was pressed; only its closing steps run. */
    virtual void KeyIgnored(unsigned char /*key*/) {}

    /* EntryKeyRefused: a digit or point was typed that the number being typed does not take,
       for this reason; only its closing steps run. */
    virtual void EntryKeyRefused(unsigned char /*key*/, EntryRefusal /*why*/) {}

    /* ErrorShown: X has just become Error, for this cause. */
    virtual void ErrorShown(ErrorCause /*cause*/) {}
};
