// Macro files.

#include "engine/abacord.h"

void TAbacord::LoadFile() {}
void TAbacord::RunFile() {}
int TAbacord::OpenFile(const char*) {
    return 0;
}
void TAbacord::CMMac(TMessage&) {}
