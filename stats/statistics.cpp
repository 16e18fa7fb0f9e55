// Two-variable statistics.

#include "engine/abacord.h"

void TAbacord::SigP() {}
void TAbacord::SigM() {}
void TAbacord::CMSumCt(TMessage&) {}
void TAbacord::CMSumx(TMessage&) {}
void TAbacord::CMSumx2(TMessage&) {}
void TAbacord::CMSumy(TMessage&) {}
void TAbacord::CMSumy2(TMessage&) {}
void TAbacord::CMSumxy(TMessage&) {}
void TAbacord::CMMeanx(TMessage&) {}
void TAbacord::CMMeany(TMessage&) {}
void TAbacord::CMSDevN1x(TMessage&) {}
void TAbacord::CMSDevNx(TMessage&) {}
void TAbacord::CMSDevN1y(TMessage&) {}
void TAbacord::CMSDevNy(TMessage&) {}
