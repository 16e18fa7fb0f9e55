#include "cli/plain_number.h"

#include <charconv>

namespace {

// Room for most values; the smallest and largest ones need thousands of digits.
constexpr std::size_t FirstRoom = 64;

template <class Floating>
std::string Plain(Floating value) {
    std::string text(FirstRoom, '\0');
    for (;;) {
        const std::to_chars_result end =
            std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
        if (end.ec == std::errc()) {
            text.resize(static_cast<std::size_t>(end.ptr - text.data()));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

}  // namespace

std::string PlainNumberText(double value) {
    return Plain(value);
}

std::string PlainNumberText(long double value) {
    const double held = static_cast<double>(value);
    if (static_cast<long double>(held) == value) return Plain(held);
    return Plain(value);
}
