#include "cli/batch_panel.h"

#include <cinttypes>

#include "core/engine/abacord.h"

namespace {

constexpr char Program[] = "abacord-batch";

const char* CauseText(ErrorCause cause) {
    switch (cause) {
        case ErrorCause::DivisionByZero: return "division by zero";
        case ErrorCause::Overflow: return "overflow";
        case ErrorCause::NoRealResult: return "no real result";
        case ErrorCause::FactorialNotWhole: return "factorial of a number that is not whole";
        case ErrorCause::SumsOverflow: return "the statistics sums overflow";
    }
    return "";
}

// The character as a C literal would write it: blanks and control bytes stay readable.
std::string Quoted(unsigned char key) {
    char text[16];
    if (key > ' ' && key < 0x7f && key != '\'' && key != '\\') {
        std::snprintf(text, sizeof text, "'%c'", key);
    } else if (key == ' ') {
        std::snprintf(text, sizeof text, "' '");
    } else if (key == '\'') {
        std::snprintf(text, sizeof text, "'\\''");
    } else {
        std::snprintf(text, sizeof text, "'\\x%02x'", key);
    }
    return text;
}

}  // namespace

void BatchPanel::Say(const std::string& what) {
    if (line_ > 0) {
        std::fprintf(errors_, "%s: %s:%" PRId64 ": %s\n", Program, name_.c_str(), line_,
                     what.c_str());
    } else {
        std::fprintf(errors_, "%s: %s: %s\n", Program, name_.c_str(), what.c_str());
    }
}

void BatchPanel::Report(const std::string& what) {
    Say(what);
    ++reports_;
}

void BatchPanel::ShowDisplay(const char* text) {
    display_ = text;
    // A number typed next is shown from its first character on: a shorter text than the entry
    // holds ends the number that was cut.
    if (cutReported_ && display_.size() < static_cast<std::size_t>(Length)) cutReported_ = false;
}

// The indicators are not shown: the display line is all the output there is.
void BatchPanel::ShowIndicator(Indicator, const char*) {}

void BatchPanel::FlashPictureKey(unsigned char) {}

void BatchPanel::ShowMessage(const char* caption, const char* text, MessageIcon) {
    Report(std::string(caption) + ": " + text);
}

// Pressing About is no mistake: its box is closed and the run goes on.
void BatchPanel::ShowAbout() {
    Say("About box closed");
}

void BatchPanel::Cancelled(const char* dialog) {
    Report(std::string(dialog) + " dialog answered with Cancel");
}

bool BatchPanel::TakeAnswer(const char* dialog, std::string& answer) {
    if (answers_.Next(answer)) return true;
    Cancelled(dialog);
    return false;
}

void BatchPanel::AnswerRefused(const char* dialog, const std::string& answer, const char* wanted) {
    Report("answer '" + answer + "' does not fit the " + dialog + " dialog (" + wanted + ")");
    Cancelled(dialog);
}

bool BatchPanel::AskExponent(int16_t& exponent) {
    constexpr char Dialog[] = "eex";
    std::string answer;
    if (!TakeAnswer(Dialog, answer)) return false;
    if (ReadExponentAnswer(answer, exponent)) return true;
    AnswerRefused(Dialog, answer, "a power of ten, -99 to 99 but 0");
    return false;
}

bool BatchPanel::AskRegister(RegisterUse use, int& reg) {
    const char* dialog = use == RegisterUse::Store ? "Sto" : "Rcl";
    std::string answer;
    if (!TakeAnswer(dialog, answer)) return false;
    if (ReadRegisterAnswer(answer, reg)) return true;
    AnswerRefused(dialog, answer, "a register, 0 to 19");
    return false;
}

bool BatchPanel::AskPreferences(Preferences& choice) {
    constexpr char Dialog[] = "Preferences";
    std::string answer;
    if (!TakeAnswer(Dialog, answer)) return false;
    if (ReadPreferencesAnswer(answer, choice)) return true;
    AnswerRefused(Dialog, answer, "deg|rad|hms,fix|sci,1 to 9");
    return false;
}

// The path is taken as it is; the calculator says so when it does not open.
bool BatchPanel::AskMacroFile(std::string& path) {
    return TakeAnswer("Load", path);
}

// Copy and Paste are menu commands, which no macro can reach.
void BatchPanel::PutClipboardText(const char*) {}

std::optional<std::string> BatchPanel::TakeClipboardText() {
    return std::nullopt;
}

void BatchPanel::MacroRunStarts() {}

// The line stays: the Bad data message, which names it, comes once the run has ended.
void BatchPanel::MacroRunEnds() {}

void BatchPanel::MacroLineStarts(int64_t line) {
    line_ = line;
}

void BatchPanel::KeyIgnored(unsigned char key) {
    if (ignoredReported_.test(key)) return;
    ignoredReported_.set(key);
    Report(Quoted(key) + " is no key; ignored");
}

void BatchPanel::ErrorShown(ErrorCause cause) {
    Report(std::string("Error (") + CauseText(cause) + ")");
}

void BatchPanel::EntryKeyRefused(unsigned char, EntryRefusal why) {
    if (why == EntryRefusal::SecondPoint) {
        Report("second point in a number; ignored");
        return;
    }
    if (cutReported_) return;
    cutReported_ = true;
    Report("number longer than " + std::to_string(Length) + " characters: its first " +
           std::to_string(Length) + " kept, the rest dropped");
}
