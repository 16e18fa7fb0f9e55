// What the display shows: the value in X as the display format makes it, or a text.

#include <cstring>

#include "core/display/display_text.h"
#include "core/engine/abacord.h"

void TAbacord::SetDisplay(double R) {
    const DisplayText& shown = RememberedDisplayText(R, DisplayMode, FIX);
    static_assert(sizeof Number == sizeof shown.text);
    std::memcpy(Number, shown.text, sizeof Number);
    Negative = shown.negative;
    HoldDisplayMode = shown.hold;
}

void TAbacord::UpdateDisplay() {
    panel.ShowDisplay(Number);
}

void TAbacord::StringDisplay() {
    panel.ShowDisplay(StringToShow.c_str());
}
