/*
 * Checks the text in one pass, sign first, then digits, and writes value only on success, so a
 * refusal leaves it as it was.
 */
#include "cli/whole_number.h"

bool ReadWholeNumber(const std::string& text, int low, int high, int& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    // The larger magnitude of the two bounds: for -5 to 3 it is 5, so "4" passes the loop and the
    // signed check refuses it.
    const long long limit = static_cast<long long>(high > -low ? high : -low);
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) return false;  // out of range, however many digits follow
    }
    const long long signed_value = negative ? -magnitude : magnitude;
    if (signed_value < low || signed_value > high) return false;
    value = static_cast<int>(signed_value);
    return true;
}
