// The keypad window as the calculator's panel: the display and indicators are its controls,
// messages are message boxes it owns, questions are its modal dialogs, and the clipboard is
// the desktop's.

#include <algorithm>
#include <cstring>
#include <utility>

#include "dialogs/eex_dialog.h"
#include "dialogs/messages.h"
#include "dialogs/pref_dialog.h"
#include "dialogs/rcl_dialog.h"
#include "dialogs/sto_dialog.h"
#include "platform/accessibility.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "shell/abacord_window.h"
#include "shell/bitmap_keys.h"
#include "shell/stack_window.h"

namespace {

constexpr char LoadTemplate[] = "1";

}  // namespace

// Every key ends by showing the display, so the stack window follows from here.
void TAbacordWindow::ShowDisplay(const char* text) {
    if (display_ != nullptr) SetWindowText(display_, text);
    announcer_.Shown(text);
    if (stackWindow_ != nullptr) stackWindow_->CalculatorChanged();
}

void TAbacordWindow::ShowIndicator(Indicator which, const char* text) {
    if (HWND control = GetDlgItem(HWindow, static_cast<int>(which))) SetWindowText(control, text);
}

void TAbacordWindow::FlashPictureKey(unsigned char key) {
    if (std::exchange(pictureLookShown_, 0) == key) return;  // its typed press was held already
    const BitmapKey* picture = BitmapKeyOf(key);
    if (picture == nullptr) return;
    FlashBitmapKey(this->*picture->rect, picture->width, picture->height, this->*picture->pressed,
                   this->*picture->released);
}

// A key may stop at a message before it shows the display; what it changed so far is shown
// while the message is up.
void TAbacordWindow::ShowMessage(const char* caption, const char* text, MessageIcon icon) {
    if (stackWindow_ != nullptr) stackWindow_->CalculatorChanged();
    announcer_.NothingToTell();  // the reader reads the box
    MessageBox(HWindow, text, caption, MessageBoxStyle(icon));
}

void TAbacordWindow::ShowAbout() {
    announcer_.NothingToTell();
    GetModule()->ExecDialog(new TDialog(this, "ABOUT"));
}

// A dialog closed with Cancel gives no value, nor does storing one or choosing a macro file;
// the reader hears the keypad again as the dialog closes.
bool TAbacordWindow::AskExponent(int16_t& exponent) {
    const bool chosen =
        GetModule()->ExecDialog(new TGetEEXDialog(this, "EEKAMOUSE", exponent)) == IDOK;
    if (!chosen) announcer_.NothingToTell();
    return chosen;
}

bool TAbacordWindow::AskRegister(RegisterUse use, int& reg) {
    TDialog* dialog = use == RegisterUse::Store
                          ? static_cast<TDialog*>(new TSTODialog(this, "STORE", reg))
                          : static_cast<TDialog*>(new TRclDialog(this, "RECALL", reg));
    const bool chosen = GetModule()->ExecDialog(dialog) == IDOK;
    if (!chosen || use == RegisterUse::Store) announcer_.NothingToTell();
    return chosen;
}

bool TAbacordWindow::AskPreferences(Preferences& choice) {
    const bool chosen = GetModule()->ExecDialog(new TPrefDialog(this, "PREF", choice)) == IDOK;
    if (!chosen) announcer_.NothingToTell();
    return chosen;
}

bool TAbacordWindow::AskMacroFile(std::string& path) {
    announcer_.NothingToTell();
    return GetModule()->ExecDialog(new TFileDialog(this, LoadTemplate, path)) == IDOK;
}

void TAbacordWindow::PutClipboardText(const char* text) {
    // A block the size of the entry buffer, or more for a longer text, zero-filled.
    const size_t bytes = std::max(sizeof calc.Number, std::strlen(text) + 1);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    char* copy = static_cast<char*>(GlobalLock(block));
    if (copy == nullptr) {
        GlobalFree(block);
        return;
    }
    lstrcpy(copy, text);
    GlobalUnlock(block);
    if (!OpenClipboard(HWindow)) {
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    if (SetClipboardData(CF_TEXT, block) == nullptr) GlobalFree(block);
    CloseClipboard();
}

// A clipboard another window holds open has nothing to give.
std::optional<std::string> TAbacordWindow::TakeClipboardText() {
    if (!OpenClipboard(HWindow)) return std::nullopt;
    std::optional<std::string> text;
    if (IsClipboardFormatAvailable(CF_TEXT)) {
        HGLOBAL block = GetClipboardData(CF_TEXT);
        if (const char* bytes = static_cast<const char*>(GlobalLock(block))) {
            text.emplace(bytes, strnlen(bytes, GlobalSize(block)));
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return text;
}

// A macro's keys are not held for the user's eye, screen readers hear a few of its changes,
// not each, and its result once it ends, and the Stack window follows it once a frame.
void TAbacordWindow::MacroRunStarts() {
    unattendedRun_.emplace();
    BeginAccessibleBurst();
}

void TAbacordWindow::MacroRunEnds() {
    EndAccessibleBurst();
    unattendedRun_.reset();
    if (stackWindow_ != nullptr) stackWindow_->MacroRunEnded();
}
