/*
 * Answers the calculator's dialogs from a stream of bytes, so the bytes decide what a simulated
 * user picks. Each Ask method spends one byte on Cancel or OK, takes another where a value is
 * needed, and appends the answer, or nullopt for Cancel, before calling RecordingPanel's method of
 * the same name. Stores and preferences are also noted as they are chosen.
 */
#include "fuzz/answering_panel.h"

#include "core/engine/abacord.h"

namespace {

constexpr int ChoiceKinds = 4;  // Cancel and three kinds of OK
constexpr int MissingFileChoice = 3;
constexpr uint8_t NegativePower = 4;
constexpr int MostPower = 99;
constexpr int Registers = 20;
constexpr int AngleModes = 3;
constexpr int Formats = 2;
constexpr int MostDigits = 9;

}  // namespace

AnsweringPanel::AnsweringPanel(ByteStream& input, const std::string& macroFile,
                               const std::string& missingFile)
    : angleText(indicators.at(Indicator::AngleMode)),
      shiftText(indicators.at(Indicator::Shift)),
      hyperbolicText(indicators.at(Indicator::Hyperbolic)),
      formatText(indicators.at(Indicator::DisplayFormat)),
      input_(input),
      macroFile_(macroFile),
      missingFile_(missingFile) {}

// Multiples of 4 cancel, one byte value in four. The whole byte is handed back because callers use
// the rest of it.
bool AnsweringPanel::Cancelled(uint8_t& choice) {
    choice = input_.Next();
    return choice % ChoiceKinds == 0;
}

bool AnsweringPanel::AskExponent(int16_t& exponent) {
    uint8_t choice;
    if (Cancelled(choice)) {
        exponentAnswers.push_back(std::nullopt);
    } else {
        // The power runs from 1 to 99, never 0: byte 98 gives 99 and byte 99 gives 1. The sign
        // uses a bit that the remainder by 4 ignores, so choice 5 is an OK with a negative power.
        const int power = 1 + input_.Next() % MostPower;
        exponentAnswers.push_back(
            static_cast<int16_t>((choice & NegativePower) != 0 ? -power : power));
        exponentSincePreferences = true;
    }
    return RecordingPanel::AskExponent(exponent);
}

bool AnsweringPanel::AskRegister(RegisterUse use, int& reg) {
    uint8_t choice;
    if (Cancelled(choice)) {
        registerAnswers.push_back(std::nullopt);
    } else {
        const int picked = input_.Next() % Registers;
        registerAnswers.push_back(picked);
        // Nothing runs between the answer and the store, so X now is what the register gets.
        if (use == RegisterUse::Store) stores.push_back({picked, static_cast<double>(stack.X)});
    }
    return RecordingPanel::AskRegister(use, reg);
}

bool AnsweringPanel::AskPreferences(Preferences& choice) {
    uint8_t first;
    if (Cancelled(first)) {
        preferencesAnswers.push_back(std::nullopt);
    } else {
        // One byte is split into three settings. For 100, the remainder by 3 is 1 (RAD), 33 is odd
        // (SCIENTIFIC), and 16 % 9 = 7 gives 8 digits.
        const int settings = input_.Next();
        const auto mode = static_cast<TMode>(settings % AngleModes);
        const auto format = (settings / AngleModes) % Formats == 1 ? SCIENTIFIC : ISFIXED;
        const int digits = 1 + settings / (AngleModes * Formats) % MostDigits;
        preferences = PreferencesOf(mode, format, digits);
        exponentSincePreferences = false;
        preferencesAnswers.push_back(preferences);
    }
    return RecordingPanel::AskPreferences(choice);
}

bool AnsweringPanel::AskMacroFile(std::string& path) {
    uint8_t choice;
    if (Cancelled(choice)) {
        macroFileAnswers.push_back(std::nullopt);
    } else {
        // Remainder 3 picks the missing file, 1 and 2 the macro file.
        macroFileAnswers.push_back(choice % ChoiceKinds == MissingFileChoice ? missingFile_
                                                                             : macroFile_);
    }
    return RecordingPanel::AskMacroFile(path);
}
