// The clipboard's text as the calculator reads a number from it.

#include "core/exchange/clipboard_text.h"

#include <cstring>

#include "core/terms/c_locale.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Stops at the terminator too, as it is no digit.
const char* SkipDigits(const char* p) {
    while (IsDigit(*p)) ++p;
    return p;
}

}  // namespace

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Finds where the number ends, then converts only that part, so the text after it cannot change
// the value. Leading blanks are not skipped: " 5" gives 0.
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
        // An exponent mark without digits is left out: "12e+" is read as 12.
        if (IsDigit(*exponent)) end = SkipDigits(exponent);
    }
    return DecimalTextToDouble(std::string(text, end).c_str());
}

std::optional<MessageName> CopyClipboardText(const std::optional<std::string>& text, char* work) {
    if (!text) return MessageName::NoClipboardText;
    // The terminator counts: 31 characters fit, 32 are refused and work is left untouched.
    const size_t size = text->size() + 1;
    if (size > MostPasted) return MessageName::TooMuchInClipboard;
    std::memcpy(work, text->c_str(), size);
    return std::nullopt;
}
