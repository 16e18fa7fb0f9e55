#pragma once
// The recording panel with its questions answered from the fuzzer's input, front to back, as
// the calculator asks them. Each answer begins with a choice byte: a multiple of four (so
// also a zero once the input is used up) is Cancel. Otherwise the answer is one the dialog
// itself would let through:
//   exponent:     a further byte gives the power, 1 to 99; bit 2 of the choice makes it negative
//   register:     a further byte gives the register, 0 to 19
//   preferences:  a further byte gives the angle mode, the format and the digits, 1 to 9
//   macro file:   the choice alone: 1 or 2 the process's own macro file, 3 a missing file
// It also writes down what the checks need to know of the answers.

#include <string>
#include <vector>

#include "fuzz/byte_stream.h"
#include "tests/support/recording_panel.h"

// A Store answered with OK: the register and the value of X it was to receive.
struct StoreAnswer {
    int reg;
    double value;
};

class AnsweringPanel : public RecordingPanel {
  public:
    AnsweringPanel(ByteStream& input, const std::string& macroFile, const std::string& missingFile);

    bool AskExponent(int16_t& exponent) override;
    bool AskRegister(RegisterUse use, int& reg) override;
    bool AskPreferences(Preferences& choice) override;
    bool AskMacroFile(std::string& path) override;

    // The preferences in force: the start's until some are chosen with OK.
    Preferences preferences = PreferencesOf(DEG, ISFIXED, 4);
    bool exponentSincePreferences = false;  // an exponent was accepted after them
    std::vector<StoreAnswer> stores;        // in the order answered

    // The indicators' recorded texts, looked up once: a std::map keeps its elements in place.
    const std::string& angleText;
    const std::string& shiftText;
    const std::string& hyperbolicText;
    const std::string& formatText;

  private:
    // Reads the choice byte; true for Cancel.
    bool Cancelled(uint8_t& choice);

    ByteStream& input_;
    std::string macroFile_;
    std::string missingFile_;
};
