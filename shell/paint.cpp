// Painting the keypad: the legend strips, the picture keys and the controls' colours.

#include "engine/abacord.h"

void TAbacord::DrawBMP(HDC, int, int, int, int, HBITMAP) {}
void TAbacord::FlashBitmapKey(const RECT&, int, int, HBITMAP, HBITMAP) {}
void TAbacord::WMPaint(TMessage&) {}
void TAbacord::WMControlColor(TMessage&) {}
