/*
 * Plays the calculator's panel without a window: what is shown is stored in public fields, and
 * questions are answered from queues filled beforehand. The Ask methods share NextAnswer, which
 * takes one answer from the front of the queue it is given, and they write to the caller's
 * variable only when there is a value.
 */
#include "tests/support/recording_panel.h"

#include <cstring>

void RecordingPanel::ShowDisplay(const char* text) {
    display = text;
    ++displayUpdates;
}

void RecordingPanel::ShowIndicator(Indicator which, const char* text) {
    indicators[which] = text;
}

void RecordingPanel::FlashPictureKey(unsigned char key) {
    flashes.push_back(key);
}

void RecordingPanel::ShowMessage(const char* caption, const char* text, MessageIcon icon) {
    messages.push_back({caption, text, icon});
}

void RecordingPanel::ShowAbout() {
    ++aboutBoxes;
}

// Two cases give nullopt: a queued Cancel, which is taken silently, and an empty queue, which also
// notes the question in unanswered. The callers treat both as Cancel.
template <typename T>
std::optional<T> RecordingPanel::NextAnswer(std::deque<std::optional<T>>& answers,
                                            const char* question) {
    if (answers.empty()) {
        unanswered.emplace_back(question);
        return std::nullopt;
    }
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
}

bool RecordingPanel::AskExponent(int16_t& exponent) {
    const std::optional<int16_t> answer = NextAnswer(exponentAnswers, "exponent");
    // On Cancel the caller's value stays as it was.
    if (answer) exponent = *answer;
    return answer.has_value();
}

bool RecordingPanel::AskRegister(RegisterUse use, int& reg) {
    // Noted before the answer is looked up, so a question without an answer is listed too.
    registerQuestions.push_back(use);
    const std::optional<int> answer =
        NextAnswer(registerAnswers, use == RegisterUse::Store ? "store" : "recall");
    if (answer) reg = *answer;
    return answer.has_value();
}

bool RecordingPanel::AskPreferences(Preferences& choice) {
    const std::optional<Preferences> answer = NextAnswer(preferencesAnswers, "preferences");
    if (answer) choice = *answer;
    return answer.has_value();
}

bool RecordingPanel::AskMacroFile(std::string& path) {
    const std::optional<std::string> answer = NextAnswer(macroFileAnswers, "macro file");
    if (answer) path = *answer;
    return answer.has_value();
}

void RecordingPanel::PutClipboardText(const char* text) {
    clipboard = text;
}

std::optional<std::string> RecordingPanel::TakeClipboardText() {
    // Returns a copy and keeps the text, so it can be pasted repeatedly.
    return clipboard;
}

void RecordingPanel::MacroRunStarts() {
    ++macroRuns;
    ++runDepth;
}

void RecordingPanel::MacroRunEnds() {
    --runDepth;
}

Preferences PreferencesOf(TMode mode, TDisplayMode format, int digits) {
    Preferences p;
    p.mode = mode;
    p.displayMode = format;
    p.digits = static_cast<int16_t>(digits);
    const char* modeNames[] = {"Degrees", "Radians", "H.MS"};
    // The mode is used as an index, so it must be 0 to 2 in the order of modeNames. The longest
    // name, "Degrees", needs 8 bytes with its terminator.
    std::strcpy(p.modeString, modeNames[mode]);
    // Any format other than SCIENTIFIC is named "Fixed".
    std::strcpy(p.dispString, format == SCIENTIFIC ? "Sci" : "Fixed");
    return p;
}
