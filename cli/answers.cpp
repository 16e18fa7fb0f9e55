/*
 * Hands out the command line's dialog answers one at a time and turns each text into the value its
 * dialog wants. Next moves on as it hands an answer over, so one that a reader then refuses is
 * used up all the same. The readers return false for text that does not fit in full.
 */
#include "cli/answers.h"

#include "cli/options.h"

namespace {

constexpr int RegisterCount = 20;
constexpr int LargestPower = 99;

// A whole number written in decimal, with an optional sign, and nothing else.
bool ReadWhole(const std::string& text, int low, int high, int& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Checked before converting, so magnitude stays within 999 and cannot overflow; "0019" is
    // refused for its length, while "007" reads as 7.
    if (i == text.size() || text.size() - i > 3) return false;
    int magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        magnitude = magnitude * 10 + (text[i] - '0');
    }
    // Stored before the range check: register answer "25" is refused, yet leaves 25 in reg.
    value = negative ? -magnitude : magnitude;
    return value >= low && value <= high;
}

// Splits at the commas.
std::vector<std::string> Fields(const std::string& text) {
    // Starting with one empty field gives one field more than commas, so "deg,fix," has three, the
    // last empty.
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace

bool DialogAnswers::Next(std::string& answer) {
    if (next_ == answers_.size()) return false;
    answer = answers_[next_++];
    return true;
}

bool ReadRegisterAnswer(const std::string& text, int& reg) {
    return !text.empty() && text[0] != '+' && text[0] != '-' &&
           ReadWhole(text, 0, RegisterCount - 1, reg);
}

bool ReadExponentAnswer(const std::string& text, int16_t& exponent) {
    int value = 0;
    if (!ReadWhole(text, -LargestPower, LargestPower, value) || value == 0) return false;
    exponent = static_cast<int16_t>(value);
    return true;
}

bool ReadPreferencesAnswer(const std::string& text, Preferences& choice) {
    const std::vector<std::string> fields = Fields(text);
    if (fields.size() != 3) return false;
    TMode mode;
    if (fields[0] == "deg") {
        mode = DEG;
    } else if (fields[0] == "rad") {
        mode = RAD;
    } else if (fields[0] == "hms") {
        mode = HMS;
    } else {
        return false;
    }
    TDisplayMode format;
    if (fields[1] == "fix") {
        format = ISFIXED;
    } else if (fields[1] == "sci") {
        format = SCIENTIFIC;
    } else {
        return false;
    }
    if (fields[2].size() != 1 || fields[2][0] < '1' || fields[2][0] > '9') return false;
    // Set only once all three fields have passed, so a refused answer leaves choice untouched.
    choice = ModesOf(mode, format, static_cast<int16_t>(fields[2][0] - '0'));
    return true;
}
