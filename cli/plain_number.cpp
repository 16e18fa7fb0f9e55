#include "cli/plain_number.h"

#include <charconv>
#include <string_view>

namespace {

// The shortest scientific text of an 80-bit value: a sign, 21 digits, a point and an exponent
// of five characters, with room to spare.
constexpr int ScientificRoom = 40;

// The digits d1 d2 ... dn of d1.d2...dn × 10^exponent, written out with a point where it falls.
std::string Positional(std::string_view digits, int exponent) {
    const int count = static_cast<int>(digits.size());
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') +
               std::string(digits);
    if (exponent >= count - 1) {
        return std::string(digits) +
               std::string(static_cast<std::size_t>(exponent - count + 1), '0');
    }
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    return std::string(digits.substr(0, whole)) + "." + std::string(digits.substr(whole));
}

// The digits of the shortest text that reads back as the value, with no exponent.
template <class Floating>
std::string Plain(Floating value) {
    char text[ScientificRoom];
    const std::to_chars_result end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const std::string_view written(text, static_cast<std::size_t>(end.ptr - text));
    const std::size_t e = written.find('e');
    if (e == std::string_view::npos) return std::string(written);  // inf or nan: no digits
    const bool negative = written[0] == '-';
    std::string digits(written.substr(negative ? 1 : 0, e - (negative ? 1 : 0)));
    if (digits.size() > 1) digits.erase(1, 1);  // the point after the first digit
    int exponent = 0;
    const char* sign = written.data() + e + 1;  // from_chars takes no plus sign
    std::from_chars(*sign == '+' ? sign + 1 : sign, written.data() + written.size(), exponent);
    return (negative ? "-" : "") + Positional(digits, exponent);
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
