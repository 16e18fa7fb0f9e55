/*
 * Collects the preferences in temporary fields as the controls report, and copies them to the
 * caller's Preferences only when the dialog may close. Respond finds the handler for a control in
 * PrefResponses; the handler stores the choice and sets a flag, and CanClose wants all three flags
 * set.
 */
#include "dialogs/pref_dialog.h"

#include <cstring>

#include "dialogs/messages.h"
#include "platform/controls.h"
#include "resources/window_ids.h"

TPrefDialog::TPrefDialog(TDialog* parent, const char* name, Preferences& choice)
    : TDialog(parent, name), choice_(choice) {
    // Despite its name this flag stands for the angle mode alone; DisplayOK and digsfull cover the
    // other two choices.
    OKToClose = 0;
    DisplayOK = 0;
    digsfull = 0;
}

void TPrefDialog::ChooseMode(TMode mode, const char* text) {
    TempMode = mode;
    std::strcpy(TempModeString, text);
    OKToClose = 1;
}

void TPrefDialog::ChooseDisplay(TDisplayMode mode, const char* text) {
    TempDisplayMode = mode;
    std::strcpy(TempDispString, text);
    DisplayOK = 1;
}

void TPrefDialog::Deg(TMessage&) {
    ChooseMode(DEG, "Degrees");
}
void TPrefDialog::Rad(TMessage&) {
    ChooseMode(RAD, "Radians");
}
void TPrefDialog::Hms(TMessage&) {
    ChooseMode(HMS, "H.MS");
}
void TPrefDialog::Fix(TMessage&) {
    ChooseDisplay(ISFIXED, "Fixed");
}
void TPrefDialog::Sci(TMessage&) {
    ChooseDisplay(SCIENTIFIC, "Sci");
}

// Only the first character counts: "12" means one digit.
void TPrefDialog::Digs(TMessage&) {
    const int read = GetDlgItemText(HWindow, DialogControl::DigitsField, fix, sizeof fix);
    // Unlike the other flags this one can fall back to 0, when the field is emptied or holds "0"
    // or a letter.
    digsfull = read == 1 && fix[0] >= '1' && fix[0] <= '9' ? 1 : 0;
}

bool TPrefDialog::CanClose() {
    if (OKToClose != 0 && digsfull != 0 && DisplayOK != 0) {
        choice_.mode = TempMode;
        std::strcpy(choice_.modeString, TempModeString);
        std::strcpy(choice_.dispString, TempDispString);
        choice_.displayMode = TempDisplayMode;
        // digsfull guarantees '1' to '9' here, so '4' gives 4 and the result stays within 1 to 9.
        choice_.digits = static_cast<int16_t>(fix[0] - '0');
        return true;
    }
    ShowDialogMessage(HWindow, MessageName::FillInAllFields);
    return false;
}

namespace {

using R = Response<TPrefDialog>;
constexpr ResponseKind Child = ResponseKind::Child;

// A new control needs a row here as well as its handler.
constexpr R PrefResponses[] = {
    {Child, DialogControl::Degrees, &TPrefDialog::Deg},
    {Child, DialogControl::Radians, &TPrefDialog::Rad},
    {Child, DialogControl::Hms, &TPrefDialog::Hms},
    {Child, DialogControl::Fixed, &TPrefDialog::Fix},
    {Child, DialogControl::Scientific, &TPrefDialog::Sci},
    {Child, DialogControl::DigitsField, &TPrefDialog::Digs},
};

}  // namespace

bool TPrefDialog::Respond(ResponseKind kind, unsigned id, TMessage& msg) {
    return RespondFrom<TPrefDialog>(PrefResponses, this, kind, id, msg);
}
