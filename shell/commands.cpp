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

bool TAbacord::Respond(ResponseKind, unsigned, TMessage&) { return false; }
void TAbacord::Push(unsigned char) {}
void TAbacord::CMHelpIndex(TMessage&) {}
void TAbacord::CMHelpHelp(TMessage&) {}
void TAbacord::AboutKey() {}
