// Routing of clicks, accelerators and menu commands, and help.

#include "engine/abacord.h"

void TAbacord::DefCommandProc(TMessage& msg) {
    if (msg.WParam < 256) Process(static_cast<unsigned char>(msg.WParam));
    TDialog::DefCommandProc(msg);
}

void TAbacord::DefChildProc(TMessage& msg) {
    if (msg.WParam < 256 && msg.LP.Hi == 0) Process(static_cast<unsigned char>(msg.WParam));
    TDialog::DefChildProc(msg);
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
void TAbacord::Push(unsigned char) {}
void TAbacord::CMHelpIndex(TMessage&) {}
void TAbacord::CMHelpHelp(TMessage&) {}
void TAbacord::AboutKey() {}
