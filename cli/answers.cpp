/*
 * Hands out the stored answers one at a time and turns an answer's text into a register number, an
 * exponent or a set of preferences, returning false for text that does not fit.
 */
#include "cli/answers.h"

#include "cli/options.h"
#include "cli/whole_number.h"

namespace {

constexpr int RegisterCount = 20;
constexpr int LargestPower = 99;

// Splits at the commas.
std::vector<std::string> Fields(const std::string& text) {
    // Starting from one empty field keeps empty ones: "deg,,4" gives three, the middle one
    // matching no format, and a trailing comma adds a fourth.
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

bool CommandLineAnswers::Next(std::string& answer) {
    if (next_ == answers_.size()) return false;
    // An answer counts as taken once handed out, even if its reader then refuses it.
    answer = answers_[next_++];
    return true;
}

bool ReadRegisterAnswer(const std::string& text, int& reg) {
    return ReadWholeNumber(text, 0, RegisterCount - 1, reg);
}

bool ReadExponentAnswer(const std::string& text, int16_t& exponent) {
    int value = 0;
    if (!ReadWholeNumber(text, -LargestPower, LargestPower, value) || value == 0) return false;
    // The range check above keeps this narrowing lossless.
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
    int digits = 0;
    if (!ReadDigitCount(fields[2], digits)) return false;
    // Assigned only after all three fields are accepted, so a refusal leaves the caller's choice
    // unchanged.
    choice = ModesOf(mode, format, static_cast<int16_t>(digits));
    return true;
}
