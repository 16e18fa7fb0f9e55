// Clipboard exchange: the display text goes out as plain text, a number comes back in.

#include "shell/platform/clipboard.h"

#include <cstring>
#include <string>

#include "engine/abacord.h"
#include "engine/c_locale.h"
#include "shell/platform/services.h"

namespace {

constexpr char ClipboardCaption[] = "Clipboard Error";
constexpr char NoText[] = "No data or incompatible data in clipboard.";
constexpr char TooMuch[] = "Too much data in Clipboard.";
constexpr char NotNumeric[] = "Data in Clipboard is not numeric.";

// The largest clipboard text a paste takes, its terminator included.
constexpr size_t MostPasted = 32;

constexpr long double RangeLimit = static_cast<long double>(1e100);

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

// Copies the clipboard's text into work (MostPasted + 1 bytes); the refusal's text, or
// nullptr. The clipboard must be open.
const char* CopyClipboardText(char* work) {
    if (!IsClipboardFormatAvailable(CF_TEXT)) return NoText;
    HGLOBAL block = GetClipboardData(CF_TEXT);
    const char* text = static_cast<const char*>(GlobalLock(block));
    if (text == nullptr) return NoText;
    const size_t size = GlobalSize(block);
    if (size > MostPasted) {
        GlobalUnlock(block);
        return TooMuch;
    }
    std::memcpy(work, text, size);
    work[size] = '\0';
    GlobalUnlock(block);
    return nullptr;
}

}  // namespace

void TAbacord::CMCut(TMessage&) {
    // The whole entry buffer: it holds any display text with its terminator.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof Number);
    char* text = static_cast<char*>(GlobalLock(block));
    if (text == nullptr) {
        GlobalFree(block);
        return;
    }
    lstrcpy(text, Number);
    GlobalUnlock(block);
    if (!OpenClipboard(HWindow)) {
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    if (SetClipboardData(CF_TEXT, block) == nullptr) GlobalFree(block);
    CloseClipboard();
}

void TAbacord::CMPaste(TMessage&) {
    // A clipboard another window holds open has nothing to give either.
    if (!OpenClipboard(HWindow)) {
        MessageBox(HWindow, NoText, ClipboardCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    char work[MostPasted + 1];
    const char* refusal = CopyClipboardText(work);
    CloseClipboard();

    // The entry takes 15 characters, as from the keyboard; blanks before the number do not
    // use them up. The value checked is the value pushed.
    char entry[Length + 1] = {};
    if (refusal == nullptr) {
        const char* start = work;
        while (IsBlank(*start)) ++start;
        std::memcpy(entry, start, strnlen(start, Length));
        if (LeadingNumber(entry) == 0) refusal = NotNumeric;
    }
    if (refusal != nullptr) {
        MessageBox(HWindow, refusal, ClipboardCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    stackUp();
    std::strcpy(Number, entry);
    stack.X = LeadingNumber(Number);
    SetDisplay(static_cast<double>(stack.X));
    // A paste runs no key's closing steps, so it finds an overflow itself.
    if (!(stack.X <= RangeLimit && stack.X >= -RangeLimit)) Error();
    UpdateDisplay();
    LastKey = ON;
}
