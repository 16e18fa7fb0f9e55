/*
 * Picture keys are painted, not controls, so each gets an accessible area of its own; the readouts
 * are controls of the keypad template, found by id, so the window and its controls must exist
 * first.
 */
#include "shell/accessible_keys.h"

#include "platform/accessibility.h"
#include "platform/controls.h"
#include "shell/abacord_window.h"
#include "shell/bitmap_keys.h"

void RegisterAccessibleKeys(TAbacordWindow& window) {
    for (const BitmapKey& key : BitmapKeys) {
        AddAccessibleArea(window.HWindow, key.accessibleName, key.keyboardKey, window.*key.rect);
    }

    struct Readout {
        int id;
        const char* description;
    };
    // These ids must match the labels' ids in the keypad template.
    constexpr Readout readouts[] = {
        {ID_DISPLAY, "Display"},
        {static_cast<int>(Indicator::AngleMode), "Angle mode"},
        {static_cast<int>(Indicator::DisplayFormat), "Display format"},
        {static_cast<int>(Indicator::Hyperbolic), "Hyperbolic"},
        {static_cast<int>(Indicator::Shift), "Shift"},
    };
    for (const Readout& readout : readouts) {
        SetAccessibleDescription(GetDlgItem(window.HWindow, readout.id), readout.description);
    }
}
