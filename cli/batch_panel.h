#pragma once
// The calculator's panel with no window and nobody to ask: it keeps the display text, writes
// every message to the error stream as "caption: text", and answers every dialog as Cancel,
// saying so on the same stream. There is no clipboard and nothing to flash.

#include <cstdio>
#include <optional>
#include <string>

#include "engine/panel.h"

class BatchPanel : public Panel {
  public:
    explicit BatchPanel(std::FILE* errors) : errors_(errors) {}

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

    const std::string& Display() const { return display_; }
    int MessagesShown() const { return messages_; }

  private:
    void Cancelled(const char* dialog);

    std::FILE* errors_;
    std::string display_;
    int messages_ = 0;
};
