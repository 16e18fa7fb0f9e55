/*
 * Sits between the calculator and the real panel: each call goes on to the panel behind, and the
 * texts and dialog answers passing through are recorded. History clears the answers as an action
 * begins and reads them once it is done, to name the key on the tape. While a macro runs, only a
 * pointer to the latest display text is held, and MacroRunEnds turns it into a stored string.
 */
#include "core/history/shown_panel.h"

#include "core/engine/abacord.h"

namespace {

// The place in Indicators is also the index into ShownTexts::indicators, so the constructor's
// starting texts must keep that order.
size_t PlaceOf(Indicator which) {
    for (size_t i = 0; i < std::size(ShownPanel::Indicators); ++i) {
        if (ShownPanel::Indicators[i] == which) return i;
    }
    return 0;
}

}  // namespace

// The keypad template's texts, as the display and indicators read before the first key.
ShownPanel::ShownPanel(Panel& shown) : panel_(shown), shown_{"0", {"Degrees", " ", " ", "Fixed"}} {}

// Goes through this class's own Show methods, so the record and the panel behind change together.
void ShownPanel::Reshow(const ShownTexts& texts) {
    for (size_t i = 0; i < std::size(Indicators); ++i) {
        ShowIndicator(Indicators[i], texts.indicators[i].c_str());
    }
    ShowDisplay(texts.display.c_str());
}

void ShownPanel::ShowDisplay(const char* text) {
    if (calc_ != nullptr && calc_->MacroRunning()) {
        // Only the pointer is kept, which spares a string copy at every key; the text it points to
        // has to outlive the run.
        lastShownInRun_ = text;
    } else {
        shown_.display = text;
    }
    panel_.ShowDisplay(text);
}

void ShownPanel::ShowIndicator(Indicator which, const char* text) {
    shown_.indicators[PlaceOf(which)] = text;
    panel_.ShowIndicator(which, text);
}

void ShownPanel::FlashPictureKey(unsigned char key) {
    panel_.FlashPictureKey(key);
}

void ShownPanel::ShowMessage(const char* caption, const char* text, MessageIcon icon) {
    panel_.ShowMessage(caption, text, icon);
}

void ShownPanel::ShowAbout() {
    panel_.ShowAbout();
}

bool ShownPanel::AskExponent(int16_t& exponent) {
    const bool ok = panel_.AskExponent(exponent);
    // A cancelled dialog also wipes an earlier answer, so when a run asks several times the last
    // outcome is the one kept.
    answers_.exponent = ok ? std::optional<int16_t>(exponent) : std::nullopt;
    return ok;
}

bool ShownPanel::AskRegister(RegisterUse use, int& reg) {
    const bool ok = panel_.AskRegister(use, reg);
    answers_.reg = ok ? std::optional<int>(reg) : std::nullopt;
    return ok;
}

bool ShownPanel::AskPreferences(Preferences& choice) {
    const bool ok = panel_.AskPreferences(choice);
    answers_.preferences = ok ? std::optional<Preferences>(choice) : std::nullopt;
    return ok;
}

bool ShownPanel::AskMacroFile(std::string& path) {
    const bool ok = panel_.AskMacroFile(path);
    answers_.macroFile = ok ? std::optional<std::string>(path) : std::nullopt;
    return ok;
}

void ShownPanel::PutClipboardText(const char* text) {
    panel_.PutClipboardText(text);
}

std::optional<std::string> ShownPanel::TakeClipboardText() {
    return panel_.TakeClipboardText();
}

void ShownPanel::MacroRunStarts() {
    panel_.MacroRunStarts();
}

// The text the run showed last is still where it was shown from.
void ShownPanel::MacroRunEnds() {
    // Null when the run showed nothing; the display text from before it then stands.
    if (lastShownInRun_ != nullptr) {
        shown_.display = lastShownInRun_;
        lastShownInRun_ = nullptr;
    }
    panel_.MacroRunEnds();
}
