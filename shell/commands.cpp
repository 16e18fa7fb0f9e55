// Routing of clicks, accelerators and menu commands, and help.

#include <string>

#include "resources/calculator_commands.h"
#include "resources/templates.h"
#include "shell/abacord_window.h"
#include "shell/stack_window.h"
#include "shell/tape_window.h"

namespace {

// Below this, a command or control id is a key code.
constexpr uintptr_t KeyCodes = 256;

}  // namespace

void TAbacordWindow::DefCommandProc(TMessage& msg) {
    if (msg.WParam < KeyCodes) {
        const auto key = static_cast<unsigned char>(msg.WParam);
        const ResultAnnouncer::Action action(announcer_, HWindow, key);
        Push(key);
        history.Key(key);
        HistoryChanged();
    }
    SetCursor(LoadCursor("HAND"));
    TDialog::DefCommandProc(msg);
}

void TAbacordWindow::DefChildProc(TMessage& msg) {
    if (msg.WParam < KeyCodes && msg.LP.Hi == BN_CLICKED) {
        const auto key = static_cast<unsigned char>(msg.WParam);
        const ResultAnnouncer::Action action(announcer_, HWindow, key);
        history.Key(key);
        HistoryChanged();
    }
    SetCursor(LoadCursor("HAND"));
    TDialog::DefChildProc(msg);
}

// A key from the keyboard shows the press of its button, which a click draws by itself.
void TAbacordWindow::Push(unsigned char Key) {
    HWND Button = GetDlgItem(HWindow, Key);
    if (Button == nullptr) return;
    SendMessage(Button, BM_SETSTATE, 1, 0);
    HoldPressedLook();
    SendMessage(Button, BM_SETSTATE, 0, 0);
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

// What undo and redo bring back is heard as any result is.
void TAbacordWindow::CMUndo(TMessage&) {
    const ResultAnnouncer::Action action(announcer_, HWindow);
    if (history.Undo()) HistoryChanged();
}

void TAbacordWindow::CMRedo(TMessage&) {
    const ResultAnnouncer::Action action(announcer_, HWindow);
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
