// Clipboard exchange: the display text goes out as plain text, a number comes back in.

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "engine/abacord.h"
#include "engine/c_locale.h"
#include "engine/messages.h"

namespace {

// The largest clipboard text a paste takes, its terminator included.
constexpr size_t MostPasted = 32;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* SkipDigits(const char* p) {
    while (IsDigit(*p)) ++p;
    return p;
}

// The value of the decimal number the text begins with (an optional sign, digits with an
// optional point, an optional exponent); 0 when it begins with none. Only decimal text
// counts: "0x1A", "inf" and "nan" begin with no number.
double LeadingNumber(const char* text) {
    const char* end = text;
    if (*end == '+' || *end == '-') ++end;
    const char* digits = end;
    end = SkipDigits(end);
    bool any = end != digits;
    if (*end == '.') {
        const char* fraction = end + 1;
        end = SkipDigits(fraction);
        any = any || end != fraction;
    }
    if (!any) return 0;
    if (*end == 'e' || *end == 'E') {
        const char* exponent = end + 1;
        if (*exponent == '+' || *exponent == '-') ++exponent;
        if (IsDigit(*exponent)) end = SkipDigits(exponent);
    }
    return DecimalTextToDouble(std::string(text, end).c_str());
}

// Copies the clipboard's text and its terminator into work (MostPasted + 1 bytes); the
// refusal, or nothing.
std::optional<MessageName> CopyClipboardText(const std::optional<std::string>& text, char* work) {
    if (!text) return MessageName::NoClipboardText;
    const size_t size = text->size() + 1;
    if (size > MostPasted) return MessageName::TooMuchInClipboard;
    std::memcpy(work, text->c_str(), size);
    return std::nullopt;
}

}  // namespace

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
