// Clipboard exchange.

#include "engine/abacord.h"

void TAbacord::CMCut(TMessage&) {}
void TAbacord::CMPaste(TMessage&) {}
