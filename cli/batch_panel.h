#pragma once
// The calculator's panel with no window and nobody to ask: it keeps the display text and
// reports on the error stream, in the form "abacord-batch: FILE:LINE: what", every message,
// every Error, every key ignored (once per character), every number cut to the entry's
// length (once per number), every second point and every dialog; the dialogs take the
// answers given on the command line, and Cancel once those have run out. There is no
// clipboard and nothing to flash.

#include <bitset>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/answers.h"
#include "core/terms/panel.h"

class BatchPanel : public Panel {
  public:
    // name: the macro as the reports call it ("-" for standard input).
    BatchPanel(std::FILE* errors, std::string name, CommandLineAnswers& answers)
        : errors_(errors), name_(std::move(name)), answers_(answers) {}

    void ShowDisplay(const char* text) override;
    void ShowIndicator(Indicator which, const char* text) override;
    void FlashPictureKey(unsigned char key) override;
    void ShowMessage(const char* caption, const char* text, MessageIcon icon) override;
    void ShowAbout() override;
    bool AskExponent(int16_t& exponent) override;
    bool AskRegister(RegisterUse use, int& reg) override;
    bool AskPreferences(Preferences& choice) override;
    bool AskMacroFile(std::string& path) override;
    void PutClipboardText(const char* text) override;
    std::optional<std::string> TakeClipboardText() override;
    void MacroRunStarts() override;
    void MacroRunEnds() override;
    void MacroLineStarts(int64_t line) override;
    void KeyIgnored(unsigned char key) override;
    void EntryKeyRefused(unsigned char key, EntryRefusal why) override;
    void ErrorShown(ErrorCause cause) override;

    const std::string& Display() const { return display_; }
    // Reports made: messages, Errors, keys ignored or refused, dialogs cancelled or answered
    // amiss.
    int Reports() const { return reports_; }

  private:
    // Writes the line "abacord-batch: FILE:LINE: what"; Report also counts it as a report.
    void Say(const std::string& what);
    void Report(const std::string& what);
    void Cancelled(const char* dialog);
    // The next answer, for the dialog named; false (and Cancel reported) when there is none.
    bool TakeAnswer(const char* dialog, std::string& answer);
    void AnswerRefused(const char* dialog, const std::string& answer, const char* wanted);

    std::FILE* errors_;
    std::string name_;
    CommandLineAnswers& answers_;
    std::string display_;
    int64_t line_ = 0;  // 0 before the run reads its first line
    std::bitset<256> ignoredReported_;
    bool cutReported_ = false;  // the number being typed was said to be cut
    int reports_ = 0;
};
