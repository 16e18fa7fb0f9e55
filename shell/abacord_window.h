#pragma once
// The keypad window: the dialog built from the "CALC" template that shows the calculator and
// is its Panel. It owns the calculator, paints the picture keys and tracks the mouse on them,
// routes clicks, accelerators and menu commands, and runs the dialogs the keys ask for.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/engine/abacord.h"
#include "core/history/history.h"
#include "core/history/shown_panel.h"
#include "core/terms/panel.h"
#include "platform/classlib.h"
#include "platform/unattended_run.h"
#include "resources/window_ids.h"
#include "shell/result_announcer.h"

class TStackWindow;
class TTapeWindow;

class TAbacordWindow : public TDialog, public Panel {
  public:
    TAbacordWindow();
    ~TAbacordWindow() override;

    void GetWindowClass(WNDCLASS& wndClass) override;
    const char* GetClassName() override;
    void DefCommandProc(TMessage& msg) override;
    void DefChildProc(TMessage& msg) override;
    void SetupWindow() override;
    bool Respond(ResponseKind kind, unsigned id, TMessage& msg) override;

    // Painting, picture keys and mouse tracking.
    void DrawBMP(HDC DC, int X, int Y, int width, int height, HBITMAP BitMap);
    void FlashBitmapKey(const RECT& rect, int width, int height, HBITMAP pressed, HBITMAP released);
    void WMPaint(TMessage& msg);
    void WMControlColor(TMessage& Msg);
    void WMLButtonDown(TMessage& Message);
    void WMMouseMove(TMessage& Msg);
    void WMLButtonUp(TMessage& Msg);
    void Activate(const RECT& TempR);

    // Command routing and help.
    bool DrawPressedLook(ResponseKind kind, const TMessage& msg, bool pressed) override;
    bool Push(unsigned char Key, bool pressed);
    void CMHelpIndex(TMessage& msg);
    void CMHelpHelp(TMessage& msg);
    // Opens the stack window, or brings it forward.
    void CMStackWindow(TMessage& msg);
    // Undo and redo of the last action, and the tape window.
    void CMUndo(TMessage& msg);
    void CMRedo(TMessage& msg);
    void CMTapeWindow(TMessage& msg);
    // After every action, undo and redo: the menu's Undo and Redo and the tape follow.
    void HistoryChanged();

    // The calculator's panel.
    void ShowDisplay(const char* text) override;
    void ShowIndicator(Indicator which, const char* text) override;
    void FlashPictureKey(unsigned char key) override;
    void ShowMessage(const char* caption, const char* text, MessageIcon icon) override;
    void ShowAbout() override;
    bool AskExponent(int16_t& exponent) override;
    bool AskRegister(RegisterUse use, int& reg) override;
    bool AskPreferences(Preferences& choice) override;
    bool AskMacroFile(std::string& path) override;
    void PutClipboardText(const char* text) override;
    std::optional<std::string> TakeClipboardText() override;
    void MacroRunStarts() override;
    void MacroRunEnds() override;

  private:
    // Made when first opened; it must exist before calc, which shows its display as it is made.
    std::unique_ptr<TStackWindow> stackWindow_;
    // The number display, found once the window is set up (every key shows it); the same
    // holds as for stackWindow_.
    HWND display_ = nullptr;
    std::unique_ptr<TTapeWindow> tapeWindow_;
    // The calculator shows through it, so that undo knows what the screen showed.
    ShownPanel shown_;
    // What a screen reader hears of the display; the same holds as for stackWindow_.
    ResultAnnouncer announcer_{calc};

  public:
    TAbacord calc;    // the calculator this window shows
    History history;  // the user's actions on calc, for undo and the tape

    HBITMAP upline = nullptr, dnline = nullptr, sqrdn = nullptr, sqrup = nullptr, entup = nullptr,
            entdn = nullptr, rolldnup = nullptr, rolldndn = nullptr, sigpup = nullptr,
            sigpdn = nullptr, sigmup = nullptr, sigmdn = nullptr, ActiveBMP = nullptr;
    int16_t NotActive = 1;
    RECT R, SqrR, EntR, RollR, SigR, SigmR;
    int16_t MouseCode = 0, BTNW = 0, BTNH = 0;
    HBRUSH Brush = nullptr;

  private:
    void TakeKey(unsigned char key, History::ShiftKey shift);
    bool ContinueKey();
    void EndKey();

    bool undoEnabled_ = false, redoEnabled_ = false;  // as the menu's items show them
    // A macro's keys are not held for the user's eye, and the keypad takes no input meanwhile.
    std::optional<UnattendedRun> unattendedRun_;
    // The key in hand, as a screen reader will be told of it once it is done.
    std::optional<ResultAnnouncer::Action> keyAction_;
    unsigned char pictureLookShown_ = 0;  // the picture key whose typed press was just held
};

extern int16_t tripped;  // 1 once the keypad has been painted for the first time
