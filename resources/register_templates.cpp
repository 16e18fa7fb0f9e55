// The register dialogs "STORE" and "RECALL": twenty radio buttons, one per register, laid out
// alike in both; each button's id is its dialog's first id plus the register number.

#include <array>

#include "platform/types.h"
#include "resources/templates.h"

namespace {

// One row of the layout table, in the same units as the fixed controls; the row's index is the
// register number, so the order of rows matters.
struct RegisterButton {
    const char* text;
    int x, y, w, h;
};

// Four columns of five, registers 00 to 19 in order.
constexpr RegisterButton RegisterButtons[20] = {
    {"00", 9, 24, 22, 12},   {"01", 9, 39, 21, 11},   {"02", 9, 52, 21, 12},
    {"03", 9, 66, 21, 12},   {"04", 9, 80, 22, 12},   {"05", 41, 24, 21, 12},
    {"06", 41, 39, 22, 11},  {"07", 41, 52, 22, 12},  {"08", 41, 66, 23, 12},
    {"09", 41, 80, 23, 12},  {"10", 73, 24, 23, 12},  {"11", 73, 39, 23, 11},
    {"12", 73, 52, 23, 12},  {"13", 73, 66, 22, 12},  {"14", 73, 80, 22, 12},
    {"15", 105, 24, 25, 12}, {"16", 105, 38, 26, 12}, {"17", 105, 52, 24, 12},
    {"18", 105, 66, 25, 12}, {"19", 105, 80, 25, 12},
};

// OK, Cancel, the label and the four frames. The radio buttons start at this index, so a control
// added to the fixed list needs this count raised too; otherwise register 00 would overwrite it.
constexpr int FixedControls = 7;

constexpr std::array<ControlTemplate, FixedControls + 20> RegisterControls(int firstId,
                                                                           const char* label,
                                                                           uint32_t labelStyle) {
    std::array<ControlTemplate, FixedControls + 20> controls = {{
        {ControlKind::DefPushButton, IDOK, "OK", 27, 104, 27, 14, WS_TABSTOP},
        {ControlKind::PushButton, IDCANCEL, "Cancel", 82, 104, 26, 14, WS_TABSTOP},
        {ControlKind::Static, -1, label, 30, 7, 81, 8, labelStyle},
        {ControlKind::BlackFrame, -1, nullptr, 4, 22, 30, 72, 0},
        {ControlKind::BlackFrame, -1, nullptr, 36, 22, 30, 72, 0},
        {ControlKind::BlackFrame, -1, nullptr, 69, 22, 30, 72, 0},
        {ControlKind::BlackFrame, -1, nullptr, 102, 22, 30, 72, 0},
    }};
    for (int n = 0; n < 20; ++n) {
        const RegisterButton& b = RegisterButtons[n];
        // Choosing an auto radio button clears the others of its group, and a group runs until the
        // next control with WS_GROUP. None follows register 00, so the twenty exclude one another.
        const uint32_t style = n == 0 ? WS_TABSTOP | WS_GROUP : WS_TABSTOP;  // one group of all
        // Register 07, for example, lands in slot 7 + 7 = 14, with id 257 in Store and 277 in
        // Recall.
        controls[FixedControls + n] = {
            ControlKind::AutoRadioButton, firstId + n, b.text, b.x, b.y, b.w, b.h, style};
    }
    return controls;
}

constexpr auto StoreControls =
    RegisterControls(DialogControl::StoreRegister00, "Store into register # :", SS_LEFT);
constexpr auto RecallControls =
    RegisterControls(DialogControl::RecallRegister00, "Recall from register # :", SS_CENTER);

constexpr uint32_t ModalStyle = WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU;

}  // namespace

// The extern declaration in templates.h gives this const object external linkage; without it the
// name would be local to this file.
const DialogTemplate StoreTemplate = {
    "STORE", "Store", 59, 34, 136, 125, ModalStyle, "System", 10, nullptr, nullptr, StoreControls,
};

// Same 136 by 125 size as Store, because the shared layout reaches 132 across (last frame) and 118
// down (OK and Cancel).
const DialogTemplate RecallTemplate = {
    "RECALL",   "Recall", 84, 100,     136,     125,
    ModalStyle, "System", 10, nullptr, nullptr, RecallControls,
};
