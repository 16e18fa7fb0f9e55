#pragma once
// A panel in front of another that passes every call on and remembers what the display and
// the indicators show and how the dialogs of the last key were answered: what undo puts back
// on the screen, and what the tape writes for a key that asked. During a macro run the
// display changes at every key and nobody looks until the run ends: its text is taken then.

#include <array>
#include <optional>
#include <string>

#include "core/terms/panel.h"

// What the display and the four indicators show.
struct ShownTexts {
    std::string display;
    std::array<std::string, 4> indicators;  // in the order of ShownPanel::Indicators
    bool operator==(const ShownTexts&) const = default;
};

// The answers the dialogs gave since the last ForgetAnswers; nullopt for a question not asked
// or cancelled.
struct DialogAnswers {
    std::optional<int> reg;
    std::optional<int16_t> exponent;
    std::optional<Preferences> preferences;
    std::optional<std::string> macroFile;
};

class TAbacord;

class ShownPanel : public Panel {
  public:
    static constexpr Indicator Indicators[] = {Indicator::AngleMode, Indicator::Shift,
                                               Indicator::Hyperbolic, Indicator::DisplayFormat};

    // Starts from what the keypad's template shows before the calculator sets anything.
    explicit ShownPanel(Panel& shown);
    // The calculator it shows, made after it: whether a macro run is open is its to say.
    void FollowRunsOf(const TAbacord& calc) { calc_ = &calc; }

    // During a macro run it may still hold what was shown before the run: the run's texts are
    // taken as it ends.
    const ShownTexts& Shown() const { return shown_; }
    // Shows these texts again, through the panel behind.
    void Reshow(const ShownTexts& texts);

    const DialogAnswers& Answers() const { return answers_; }
    void ForgetAnswers() { answers_ = {}; }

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

  private:
    Panel& panel_;
    ShownTexts shown_;
    DialogAnswers answers_;
    const TAbacord* calc_ = nullptr;
    const char* lastShownInRun_ = nullptr;  // the display's text, not yet taken
};
