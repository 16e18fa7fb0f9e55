#include "cli/options.h"

#include <cstring>

namespace {

constexpr char FixOption[] = "--fix";

// What the Preferences dialog writes beside each choice.
void SetMode(Preferences& modes, TMode mode) {
    static const char* const names[] = {"Degrees", "Radians", "H.MS"};
    modes.mode = mode;
    std::strcpy(modes.modeString, names[mode]);
}

void SetDisplayMode(Preferences& modes, TDisplayMode format) {
    modes.displayMode = format;
    std::strcpy(modes.dispString, format == SCIENTIFIC ? "Sci" : "Fixed");
}

// One digit from 1 to 9, as the dialog's digits field takes.
bool ReadDigits(const std::string& text, int16_t& digits) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '9') return false;
    digits = static_cast<int16_t>(text[0] - '0');
    return true;
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& arguments, BatchOptions& options,
                  std::string& problem) {
    // The program's own start: degrees, fixed, four digits.
    SetMode(options.modes, DEG);
    SetDisplayMode(options.modes, ISFIXED);
    options.modes.digits = 4;

    bool onlyFiles = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (onlyFiles || argument == "-" || argument.empty() || argument[0] != '-') {
            options.files.push_back(argument);
        } else if (argument == "--") {
            onlyFiles = true;
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--deg") {
            SetMode(options.modes, DEG);
        } else if (argument == "--rad") {
            SetMode(options.modes, RAD);
        } else if (argument == "--hms") {
            SetMode(options.modes, HMS);
        } else if (argument == "--sci") {
            SetDisplayMode(options.modes, SCIENTIFIC);
        } else if (argument == FixOption || argument.starts_with("--fix=")) {
            std::string digits;
            if (argument == FixOption) {
                if (i + 1 == arguments.size()) {
                    problem = "--fix needs a number of digits, 1 to 9";
                    return false;
                }
                digits = arguments[++i];
            } else {
                digits = argument.substr(std::strlen(FixOption) + 1);
            }
            if (!ReadDigits(digits, options.modes.digits)) {
                problem = "--fix takes 1 to 9 digits, not '" + digits + "'";
                return false;
            }
        } else {
            problem = "unknown option '" + argument + "'";
            return false;
        }
    }
    if (options.help || options.version) return true;
    if (options.files.empty()) {
        problem = "no macro file given (- reads one from standard input)";
        return false;
    }
    return true;
}
