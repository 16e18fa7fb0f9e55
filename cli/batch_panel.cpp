#include "cli/batch_panel.h"

void BatchPanel::ShowDisplay(const char* text) {
    display_ = text;
}

// The indicators are not shown: the display line is all the output there is.
void BatchPanel::ShowIndicator(Indicator, const char*) {}

void BatchPanel::FlashPictureKey(unsigned char) {}

void BatchPanel::ShowMessage(const char* caption, const char* text, MessageIcon) {
    std::fprintf(errors_, "%s: %s\n", caption, text);
    ++messages_;
}

void BatchPanel::ShowAbout() {
    std::fprintf(errors_, "abacord-batch: About box closed\n");
}

void BatchPanel::Cancelled(const char* dialog) {
    std::fprintf(errors_, "abacord-batch: %s dialog answered with Cancel\n", dialog);
}

bool BatchPanel::AskExponent(int16_t&) {
    Cancelled("eex");
    return false;
}

bool BatchPanel::AskRegister(RegisterUse use, int&) {
    Cancelled(use == RegisterUse::Store ? "Sto" : "Rcl");
    return false;
}

bool BatchPanel::AskPreferences(Preferences&) {
    Cancelled("Preferences");
    return false;
}

bool BatchPanel::AskMacroFile(std::string&) {
    Cancelled("Load");
    return false;
}

// Copy and Paste are menu commands, which no macro can reach.
void BatchPanel::PutClipboardText(const char*) {}

std::optional<std::string> BatchPanel::TakeClipboardText() {
    return std::nullopt;
}

void BatchPanel::MacroRunStarts() {}

void BatchPanel::MacroRunEnds() {}
