// Routing of clicks, accelerators and menu commands, and help.

#include <string>

#include "platform/accelerators.h"
#include "platform/controls.h"
#include "platform/help.h"
#include "platform/input_router.h"
#include "platform/key_messages.h"
#include "platform/menu.h"
#include "platform/resource_handles.h"
#include "resources/calculator_commands.h"
#include "resources/templates.h"
#include "shell/abacord_window.h"
#include "shell/bitmap_keys.h"
#include "shell/stack_window.h"
#include "shell/tape_window.h"

namespace {

// Below this, a command or control id is a key code.
constexpr uintptr_t KeyCodes = 256;
// The keys of a macro run between two readings of the clock: a few microseconds' work.
constexpr std::size_t KeysPerSlice = 64;

History::ShiftKey ShiftKeyOf(const TMessage& msg) {
    return (msg.LParam & KEYMOD_SHIFT) != 0 ? History::ShiftKey::Held : History::ShiftKey::Released;
}

}  // namespace

// The input router has held the key's pressed look (Push) before it comes here.
void TAbacordWindow::DefCommandProc(TMessage& msg) {
    if (msg.WParam < KeyCodes) TakeKey(static_cast<unsigned char>(msg.WParam), ShiftKeyOf(msg));
    SetCursor(LoadCursor("HAND"));
    TDialog::DefCommandProc(msg);
}

void TAbacordWindow::DefChildProc(TMessage& msg) {
    if (msg.WParam < KeyCodes && msg.LP.Hi == BN_CLICKED) {
        TakeKey(static_cast<unsigned char>(msg.WParam), ShiftKeyOf(msg));
    }
    SetCursor(LoadCursor("HAND"));
    TDialog::DefChildProc(msg);
}

// A key is one action of the history; a macro run goes on in slices, with the event loop's
// turn between them, and the action ends with the run, at the file's end or at a stop key.
void TAbacordWindow::TakeKey(unsigned char key, History::ShiftKey shift) {
    if (keyAction_) {  // a key that comes while one runs (from a dialog of it) is part of it
        const ResultAnnouncer::Action action(announcer_, HWindow, key);
        history.Key(key);
        return;
    }
    keyAction_.emplace(announcer_, HWindow, key);
    if (history.StartKey(key, shift)) {
        const SliceStop stop{LoadAccelerators("STOP"), [this] { calc.StopMacroRun(); }};
        ContinueInSlices(
            Window(), [this] { return ContinueKey(); }, stop);
        return;
    }
    EndKey();
}

bool TAbacordWindow::ContinueKey() {
    if (history.ContinueKey(KeysPerSlice)) return true;
    EndKey();
    return false;
}

void TAbacordWindow::EndKey() {
    pictureLookShown_ = 0;
    keyAction_.reset();
    HistoryChanged();
}

bool TAbacordWindow::DrawPressedLook(ResponseKind kind, const TMessage& msg, bool pressed) {
    if (kind != ResponseKind::Command || msg.WParam >= KeyCodes) return false;
    return Push(static_cast<unsigned char>(msg.WParam), pressed);
}

// A key from the keyboard shows the press of its button, which a click draws by itself, or of
// its picture key, which the key's own flash then leaves alone.
bool TAbacordWindow::Push(unsigned char Key, bool pressed) {
    if (HWND Button = GetDlgItem(HWindow, Key)) {
        SendMessage(Button, BM_SETSTATE, pressed ? 1 : 0, 0);
        return true;
    }
    const BitmapKey* picture = BitmapKeyOf(Key);
    if (picture == nullptr) return false;
    DrawBMP(nullptr, (this->*picture->rect).left, (this->*picture->rect).top, picture->width,
            picture->height, pressed ? this->*picture->pressed : this->*picture->released);
    if (!pressed) pictureLookShown_ = Key;
    return true;
}

void TAbacordWindow::CMHelpIndex(TMessage&) {
    WinHelp(HWindow, "ABACORD.HLP", HELP_INDEX, 0);
}

void TAbacordWindow::CMHelpHelp(TMessage&) {
    WinHelp(HWindow, "WINHELP.HLP", HELP_HELPONHELP, 0);
}

void TAbacordWindow::CMStackWindow(TMessage&) {
    if (stackWindow_ == nullptr) {
        stackWindow_ = std::make_unique<TStackWindow>(calc, *this, HWindow);
    }
    stackWindow_->Open();
}

// What undo and redo bring back is heard, whatever the display shows.
void TAbacordWindow::CMUndo(TMessage&) {
    const ResultAnnouncer::Action action(announcer_, HWindow, ResultAnnouncer::NoKey,
                                         ResultAnnouncer::Action::Tells::WhatIsShown);
    if (history.Undo()) HistoryChanged();
}

void TAbacordWindow::CMRedo(TMessage&) {
    const ResultAnnouncer::Action action(announcer_, HWindow, ResultAnnouncer::NoKey,
                                         ResultAnnouncer::Action::Tells::WhatIsShown);
    if (history.Redo()) HistoryChanged();
}

void TAbacordWindow::CMTapeWindow(TMessage&) {
    if (tapeWindow_ == nullptr)
        tapeWindow_ = std::make_unique<TTapeWindow>(history, *this, HWindow);
    tapeWindow_->Open();
}

// The menu is only looked through when an item changes.
void TAbacordWindow::HistoryChanged() {
    if (history.CanUndo() != undoEnabled_) {
        undoEnabled_ = history.CanUndo();
        EnableMenuItem(HWindow, MenuCommand::Undo, undoEnabled_);
    }
    if (history.CanRedo() != redoEnabled_) {
        redoEnabled_ = history.CanRedo();
        EnableMenuItem(HWindow, MenuCommand::Redo, redoEnabled_);
    }
    if (tapeWindow_ != nullptr) tapeWindow_->TapeChanged();
}

namespace {

using R = Response<TAbacordWindow>;
constexpr ResponseKind Msg = ResponseKind::Message;
constexpr ResponseKind Cmd = ResponseKind::Command;

constexpr R KeypadResponses[] = {
    {Msg, WM_PAINT, &TAbacordWindow::WMPaint},
    {Msg, WM_CTLCOLOR, &TAbacordWindow::WMControlColor},
    {Msg, WM_LBUTTONDOWN, &TAbacordWindow::WMLButtonDown},
    {Msg, WM_MOUSEMOVE, &TAbacordWindow::WMMouseMove},
    {Msg, WM_LBUTTONUP, &TAbacordWindow::WMLButtonUp},
    {Cmd, MenuCommand::HelpIndex, &TAbacordWindow::CMHelpIndex},
    {Cmd, MenuCommand::UsingHelp, &TAbacordWindow::CMHelpHelp},
    {Cmd, MenuCommand::StackWindow, &TAbacordWindow::CMStackWindow},
    {Cmd, MenuCommand::Undo, &TAbacordWindow::CMUndo},
    {Cmd, MenuCommand::Redo, &TAbacordWindow::CMRedo},
    {Cmd, MenuCommand::TapeWindow, &TAbacordWindow::CMTapeWindow},
};

// A command as the tape names it: its menu item's text, without the mnemonic's mark and with
// the right-aligned part after a blank ("Copy to Clipboard", "Std. Dev. ( x ) (sample)").
std::string CommandName(unsigned id) {
    for (const PopupTemplate& popup : Menu1Template.popups) {
        for (const MenuItemTemplate& item : popup.items) {
            if (item.id != static_cast<int>(id) || item.text == nullptr) continue;
            std::string name;
            for (const char* c = item.text; *c != '\0'; ++c) {
                if (*c == '&') continue;
                name += *c == '\b' ? ' ' : *c;
            }
            if (name.ends_with("...")) name.resize(name.size() - 3);  // "Macro in use"
            return name;
        }
    }
    return "command " + std::to_string(id);
}

}  // namespace

bool TAbacordWindow::Respond(ResponseKind kind, unsigned id, TMessage& msg) {
    if (kind == Cmd) {
        for (const CalculatorCommand& command : CalculatorCommands) {
            if (command.id != id) continue;
            const ResultAnnouncer::Action action(announcer_, HWindow);
            history.Command(CommandName(id).c_str(), command.handler);
            HistoryChanged();
            return true;
        }
    }
    return RespondFrom<TAbacordWindow>(KeypadResponses, this, kind, id, msg);
}
