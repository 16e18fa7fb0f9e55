#pragma once
// A panel with no window: it records what the calculator shows (the display, the indicators,
// the flashes of the picture keys, the messages) and answers its questions from scripts the
// test queues up. A question with no answer queued is answered with Cancel and recorded.
// No Qt: the core's tests and fuzz targets run on it.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/terms/panel.h"

struct RecordedMessage {
    std::string caption;
    std::string text;
    MessageIcon icon;
};

class RecordingPanel : public Panel {
  public:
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

    // The display's text: "0" until the calculator first shows one, as the keypad's template.
    std::string display = "0";
    int displayUpdates = 0;
    // Each indicator's text; before the first change the keypad's template texts.
    std::map<Indicator, std::string> indicators = {{Indicator::AngleMode, "Degrees"},
                                                   {Indicator::Shift, " "},
                                                   {Indicator::Hyperbolic, " "},
                                                   {Indicator::DisplayFormat, "Fixed"}};
    std::vector<unsigned char> flashes;  // the picture keys flashed, in order
    std::deque<RecordedMessage> messages;
    int aboutBoxes = 0;

    // Answers for the questions, in the order asked; std::nullopt answers Cancel.
    std::deque<std::optional<int16_t>> exponentAnswers;
    std::deque<std::optional<int>> registerAnswers;
    std::deque<std::optional<Preferences>> preferencesAnswers;
    std::deque<std::optional<std::string>> macroFileAnswers;
    std::vector<std::string> unanswered;  // the questions no answer was queued for
    std::vector<RegisterUse> registerQuestions;

    // What the clipboard holds: nothing, or a text.
    std::optional<std::string> clipboard;

    int macroRuns = 0;  // runs started
    int runDepth = 0;   // runs started and not yet ended

  private:
    template <typename T>
    std::optional<T> NextAnswer(std::deque<std::optional<T>>& answers, const char* question);
};

// Preferences as the dialog hands them back for an angle mode, a format and a digit count.
Preferences PreferencesOf(TMode mode, TDisplayMode format, int digits);
