#include "dialogs/eex_dialog.h"

#include <cmath>
#include <cstdlib>

#include "engine/abacord.h"
#include "shell/platform/services.h"

namespace {

constexpr int ExponentField = 280;

}  // namespace

TGetEEXDialog::TGetEEXDialog(TDialog* parent, const char* name) : TDialog(parent, name) {}

bool TGetEEXDialog::CanClose() {
    GetDlgItemText(HWindow, ExponentField, eek, sizeof eek);
    // Three characters cannot overflow; text without digits reads as 0.
    const long n = std::strtol(eek, nullptr, 10);
    if (n == 0 || n < -99 || n > 99) {
        MessageBox(HWindow, "Enter a number between -99 and 99 (0 has no effect).", "Input Error",
                   MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    EEX = static_cast<int16_t>(n);
    stack.X = stack.X * static_cast<long double>(std::pow(10.0, static_cast<double>(EEX)));
    return true;
}
