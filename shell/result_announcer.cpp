/*
 * Collects what the display shows while a key runs and tells it to assistive tools as one line
 * when the key is done. An Action brackets the key: its constructor calls Begin and its destructor
 * End. Actions may nest; they are counted, and only the outermost one resets the state and speaks.
 */
#include "shell/result_announcer.h"

#include "core/engine/abacord.h"
#include "core/terms/keys.h"
#include "platform/notification.h"

namespace {

// As the Preferences dialog names them.
const char* ModeName(TMode mode) {
    switch (mode) {
        case RAD: return "Radians";
        case HMS: return "HMS";
        default: return "Degrees";
    }
}

const char* FormatName(TDisplayMode format) {
    return format == SCIENTIFIC ? "Scientific" : "Fixed";
}

void Add(std::string& told, const std::string& part) {
    told += (told.empty() ? "" : ", ") + part;
}

}  // namespace

ResultAnnouncer::Action::Action(ResultAnnouncer& announcer, HWND window, int key, Tells tells)
    : announcer_(announcer),
      window_(window),
      key_(key),
      tells_(tells),
      hyperbolicBefore_(announcer.calc_.hyp != 0) {
    // The hyperbolic state was read above, before the key could change it.
    announcer_.Begin();
}

ResultAnnouncer::Action::~Action() {
    announcer_.End(window_, key_, tells_, hyperbolicBefore_);
}

void ResultAnnouncer::Begin() {
    if (actions_++ > 0) return;
    shown_ = false;
    nothingToTell_ = false;
    modeBefore_ = Mode;
    formatBefore_ = DisplayMode;
}

// With nobody listening the text is not even copied.
void ResultAnnouncer::Take(const char* text) {
    if (!AssistiveToolListening()) return;
    text_ = text;
    shown_ = true;
}

// A macro run's texts are not taken: the Run key ends by showing the display once more.
void ResultAnnouncer::Shown(const char* text) {
    if (actions_ > 0 && !calc_.MacroRunning()) Take(text);
}

void ResultAnnouncer::NothingToTell() {
    // Ignored in a macro run, so a step cannot silence the result of the whole run.
    if (!calc_.MacroRunning()) nothingToTell_ = true;
}

bool ResultAnnouncer::TellsValue(int key, Action::Tells tells, bool hyperbolicBefore) const {
    if (!shown_) return false;
    if (tells == Action::Tells::WhatIsShown) return true;
    // A key that only arms the next one has no result: Shift, or one that takes hyp from zero to
    // nonzero.
    const bool onlyArmed = key == KeyCode::Shift || (calc_.hyp != 0 && !hyperbolicBefore);
    return !nothingToTell_ && !onlyArmed && !calc_.IsTyping();
}

void ResultAnnouncer::End(HWND window, int key, Action::Tells tells, bool hyperbolicBefore) {
    // With two nested actions the inner End takes the count from 2 to 1 and stops here.
    if (--actions_ > 0) return;
    if (!AssistiveToolListening()) return;
    std::string told;
    // A switch to RAD that also shows 1.57 is told as "Radians, 1.57".
    if (Mode != modeBefore_) Add(told, ModeName(Mode));
    if (DisplayMode != formatBefore_) Add(told, FormatName(DisplayMode));
    if (TellsValue(key, tells, hyperbolicBefore)) Add(told, text_);
    if (!told.empty()) AnnounceNotification(window, told.c_str());
}
