// SetDisplay for any double, FIX and display format, held to the reference formatter: the
// text must be one the formatting rules give, and fit the room of the display text.
//
// Input: eight bytes of a double, a byte for FIX (1 to 9), and a byte whose low bit picks
// the format. With its next bit set the eight bytes give a decimal number instead, as typing
// or the clipboard would: up to sixteen digits with a point placed by the same byte.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/engine/abacord.h"
#include "tests/core/display/format_reference.h"
#include "tests/support/recording_panel.h"

namespace {

double DecimalFrom(uint64_t bits, uint8_t layout) {
    const long long digits = static_cast<long long>(bits % 10000000000000000ULL);
    const int decimals = (layout >> 3) % 20;
    const std::string text =
        ((layout & 4) != 0 ? "-" : "") + std::to_string(digits) + "e-" + std::to_string(decimals);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t bytes[10] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    uint64_t bits;
    std::memcpy(&bits, bytes, sizeof bits);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if ((bytes[9] & 2) != 0) value = DecimalFrom(bits, bytes[9]);
    const int fix = 1 + bytes[8] % 9;
    const TDisplayMode mode = (bytes[9] & 1) != 0 ? SCIENTIFIC : ISFIXED;

    static RecordingPanel panel;
    static TAbacord calc(panel);
    FIX = static_cast<int16_t>(fix);
    DisplayMode = mode;
    calc.SetDisplay(value);

    if (std::memchr(calc.Number, '\0', sizeof calc.Number) == nullptr) {
        std::fprintf(stderr, "%a FIX %d: the display text is not terminated\n", value, fix);
        std::abort();
    }
    std::string allowed;
    for (const DisplayOutcome& o : ReferenceDisplay(value, fix, mode)) {
        if (o.text == calc.Number && o.hold == HoldDisplayMode && o.negative == calc.Negative) {
            return 0;
        }
        allowed += " \"" + o.text + "\" hold " + std::to_string(o.hold) + " negative " +
                   std::to_string(o.negative);
    }
    std::fprintf(stderr,
                 "%.17g (%a) FIX %d %s: shows \"%s\" hold %d negative %d; the rules give%s\n",
                 value, value, fix, mode == SCIENTIFIC ? "sci" : "fixed", calc.Number,
                 HoldDisplayMode, calc.Negative, allowed.c_str());
    std::abort();
}
