/*
 * Turns the arguments into a BatchOptions in one pass from left to right. Macros and answers are
 * appended in the order given, while the modes gather in locals, where a later option replaces an
 * earlier one. They are packed into one Preferences after the loop, so they hold for all the
 * macros, even those named before them. A mistake ends the pass at once and leaves options partly
 * filled.
 */
#include "cli/options.h"

#include <cstring>

#include "cli/whole_number.h"

namespace {

constexpr char FixOption[] = "--fix";
constexpr char AnswerOption[] = "--answer";
constexpr char ExpressionOption[] = "-e";

// The value of an option written "--name VALUE" or "--name=VALUE"; false when it has none.
bool OptionValue(const std::vector<std::string>& arguments, std::size_t& i, const char* name,
                 std::string& value) {
    // Counts on Takes having accepted the argument: anything but the bare name then has "=" right
    // after it. "--fix=4" drops 5 + 1 characters and leaves "4"; "--fix=" gives an empty value,
    // not a missing one.
    const std::string& argument = arguments[i];
    if (argument != name) {
        value = argument.substr(std::strlen(name) + 1);
        return true;
    }
    if (i + 1 == arguments.size()) return false;
    // Moves the caller's index too, so its loop doesn't read the value as an argument. A leading
    // dash is no bar: "--answer -5" gives "-5".
    value = arguments[++i];
    return true;
}

// With "=" in the prefix, "--fixed" is not mistaken for --fix.
bool Takes(const std::string& argument, const char* name) {
    return argument == name || argument.starts_with(std::string(name) + "=");
}

}  // namespace

bool ReadDigitCount(const std::string& text, int& digits) {
    return ReadWholeNumber(text, LeastDigits, MostDigits, digits);
}

Preferences ModesOf(TMode mode, TDisplayMode format, int16_t digits) {
    // What the Preferences dialog writes beside each choice.
    static const char* const names[] = {"Degrees", "Radians", "H.MS"};
    Preferences modes;
    modes.mode = mode;
    // The mode is the index, so the names must keep the order of TMode's values.
    std::strcpy(modes.modeString, names[mode]);
    modes.displayMode = format;
    std::strcpy(modes.dispString, format == SCIENTIFIC ? "Sci" : "Fixed");
    modes.digits = digits;
    return modes;
}

bool ParseOptions(const std::vector<std::string>& arguments, BatchOptions& options,
                  std::string& problem) {
    // The program's own start: degrees, fixed, four digits.
    TMode mode = DEG;
    TDisplayMode format = ISFIXED;
    int16_t digits = 4;
    int expressions = 0;

    bool onlyFiles = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The empty test must come before argument[0] is looked at. After "--", even "-e" is a
        // path.
        if (onlyFiles || argument == "-" || argument.empty() || argument[0] != '-') {
            options.sources.push_back({false, argument, 0});
        } else if (argument == "--") {
            onlyFiles = true;
        } else if (argument == ExpressionOption) {
            if (i + 1 == arguments.size()) {
                problem = "-e needs the text of a macro";
                return false;
            }
            // Files don't advance the count: in "a.abk -e X -e Y" the texts are 1 and 2.
            options.sources.push_back({true, arguments[++i], ++expressions});
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--deg") {
            mode = DEG;
        } else if (argument == "--rad") {
            mode = RAD;
        } else if (argument == "--hms") {
            mode = HMS;
        } else if (argument == "--sci") {
            format = SCIENTIFIC;
        } else if (argument == "--stack") {
            options.stack = true;
        } else if (argument == "--registers") {
            options.registers = true;
        } else if (argument == "--full") {
            options.full = true;
        } else if (Takes(argument, AnswerOption)) {
            std::string answer;
            if (!OptionValue(arguments, i, AnswerOption, answer)) {
                problem = "--answer needs the answer for a dialog";
                return false;
            }
            options.answers.push_back(answer);
        } else if (Takes(argument, FixOption)) {
            std::string text;
            if (!OptionValue(arguments, i, FixOption, text)) {
                problem = "--fix needs a number of digits, 1 to 9";
                return false;
            }
            int count = 0;
            if (!ReadDigitCount(text, count)) {
                problem = "--fix takes 1 to 9 digits, not '" + text + "'";
                return false;
            }
            digits = static_cast<int16_t>(count);
        } else {
            problem = "unknown option '" + argument + "'";
            return false;
        }
    }
    options.modes = ModesOf(mode, format, digits);
    // Comes after the loop, so "--help --bogus" still fails, but before the check for macros,
    // which help and version do without.
    if (options.help || options.version) return true;
    if (options.sources.empty()) {
        problem = "no macro given (-e TEXT, or - to read one from standard input)";
        return false;
    }
    return true;
}
