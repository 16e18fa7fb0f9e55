#include "core/display/full_text.h"

#include <charconv>

namespace {

// Enough for the longest shortest text of an 80-bit value and then some.
constexpr int FullTextRoom = 40;

template <class Floating>
std::string Shortest(Floating value) {
    char text[FullTextRoom];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end.ptr);
}

}  // namespace

std::string FullValueText(double value) {
    return Shortest(value);
}

std::string FullValueText(long double value) {
    const double held = static_cast<double>(value);
    if (static_cast<long double>(held) == value) return Shortest(held);
    return Shortest(value);
}
