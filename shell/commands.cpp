// Routing of clicks, accelerators and menu commands, and help.

#include "engine/abacord.h"
#include "shell/platform/services.h"

void TAbacord::DefCommandProc(TMessage& msg) {
    if (msg.WParam < 256) {
        Push(static_cast<unsigned char>(msg.WParam));
        Process(static_cast<unsigned char>(msg.WParam));
    }
    SetCursor(LoadCursor("HAND"));
    TDialog::DefCommandProc(msg);
}

void TAbacord::DefChildProc(TMessage& msg) {
    if (msg.WParam < 256 && msg.LP.Hi == BN_CLICKED) {
        Process(static_cast<unsigned char>(msg.WParam));
    }
    SetCursor(LoadCursor("HAND"));
    TDialog::DefChildProc(msg);
}

// A key from the keyboard shows the press of its button, which a click draws by itself.
void TAbacord::Push(unsigned char Key) {
    HWND Button = GetDlgItem(HWindow, Key);
    if (Button == nullptr) return;
    SendMessage(Button, BM_SETSTATE, 1, 0);
    HoldPressedLook();
    SendMessage(Button, BM_SETSTATE, 0, 0);
}

void TAbacord::CMHelpIndex(TMessage&) {
    WinHelp(HWindow, "ABACORD.HLP", HELP_INDEX, 0);
}

void TAbacord::CMHelpHelp(TMessage&) {
    WinHelp(HWindow, "WINHELP.HLP", HELP_HELPONHELP, 0);
}

namespace {

using R = Response<TAbacord>;
constexpr ResponseKind Msg = ResponseKind::Message;
constexpr ResponseKind Cmd = ResponseKind::Command;

constexpr R KeypadResponses[] = {
    {Msg, WM_PAINT, &TAbacord::WMPaint},
    {Msg, WM_CTLCOLOR, &TAbacord::WMControlColor},
    {Msg, WM_LBUTTONDOWN, &TAbacord::WMLButtonDown},
    {Msg, WM_MOUSEMOVE, &TAbacord::WMMouseMove},
    {Msg, WM_LBUTTONUP, &TAbacord::WMLButtonUp},
    {Cmd, 501, &TAbacord::CMCut},
    {Cmd, 502, &TAbacord::CMPaste},
    {Cmd, 504, &TAbacord::CMSumCt},
    {Cmd, 505, &TAbacord::CMSumx},
    {Cmd, 506, &TAbacord::CMSumx2},
    {Cmd, 507, &TAbacord::CMSumy},
    {Cmd, 508, &TAbacord::CMSumy2},
    {Cmd, 514, &TAbacord::CMMac},
    {Cmd, 515, &TAbacord::CMSDevN1x},
    {Cmd, 516, &TAbacord::CMSDevNx},
    {Cmd, 517, &TAbacord::CMMeanx},
    {Cmd, 518, &TAbacord::CMMeany},
    {Cmd, 519, &TAbacord::CMSDevN1y},
    {Cmd, 520, &TAbacord::CMSDevNy},
    {Cmd, 521, &TAbacord::CMSumxy},
    {Cmd, 901, &TAbacord::CMHelpIndex},
    {Cmd, 905, &TAbacord::CMHelpHelp},
};

}  // namespace

bool TAbacord::Respond(ResponseKind kind, unsigned id, TMessage& msg) {
    return RespondFrom<TAbacord>(KeypadResponses, this, kind, id, msg);
}
