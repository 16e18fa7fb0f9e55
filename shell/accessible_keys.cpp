#include "shell/accessible_keys.h"

#include "engine/abacord.h"
#include "shell/platform/accessibility.h"
#include "shell/platform/services.h"

void RegisterAccessibleKeys(TAbacord& calc) {
    struct PictureKey {
        const char* name;
        const char* keyName;
        const RECT& rect;
    };
    const PictureKey pictureKeys[] = {
        {"Square root", "Insert", calc.SqrR}, {"ENTER", "Enter", calc.EntR},
        {"Roll down", "Down", calc.RollR},    {"Sigma plus", "F12", calc.SigR},
        {"Sigma minus", "F11", calc.SigmR},
    };
    for (const PictureKey& key : pictureKeys) {
        AddAccessibleArea(calc.HWindow, key.name, key.keyName, key.rect);
    }

    struct Readout {
        int id;
        const char* description;
    };
    constexpr Readout readouts[] = {
        {ID_DISPLAY, "Display"}, {350, "Angle mode"}, {398, "Display format"},
        {397, "Hyperbolic"},     {360, "Shift"},
    };
    for (const Readout& readout : readouts) {
        SetAccessibleDescription(GetDlgItem(calc.HWindow, readout.id), readout.description);
    }
}
