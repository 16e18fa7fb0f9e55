// The clipboard keys: the display text goes out as plain text, a number comes back in.

#include <cmath>
#include <optional>

#include "core/engine/abacord.h"
#include "core/exchange/clipboard_text.h"
#include "core/terms/messages.h"

void TAbacord::CMCut() {
    panel.PutClipboardText(Number);
}

void TAbacord::CMPaste() {
    char work[MostPasted + 1];
    std::optional<MessageName> refusal = CopyClipboardText(panel.TakeClipboardText(), work);

    // The number is read whole, however far its digits go: the display shows it in the
    // display format, so nothing of it needs to fit the entry's 15 characters.
    double pasted = 0;
    if (!refusal) {
        const char* start = work;
        while (IsBlank(*start)) ++start;
        pasted = LeadingNumber(start);
        if (pasted == 0) refusal = MessageName::ClipboardNotNumeric;
    }
    if (refusal) {
        ShowMessage(panel, *refusal);
        return;
    }

    stackUp();
    stack.X = pasted;
    SetDisplay(static_cast<double>(stack.X));
    // A paste runs no key's closing steps, so it finds an overflow itself.
    if (!InRange(stack.X)) {
        Error(std::isnan(stack.X) ? ErrorCause::NoRealResult : ErrorCause::Overflow);
    }
    UpdateDisplay();
    LastKey = ON;
}
