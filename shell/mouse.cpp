// Mouse tracking of the picture keys.

#include "engine/abacord.h"

void TAbacord::WMLButtonDown(TMessage&) {}
void TAbacord::WMMouseMove(TMessage&) {}
void TAbacord::WMLButtonUp(TMessage&) {}
void TAbacord::Activate(const RECT& TempR) {
    R = TempR;
}
