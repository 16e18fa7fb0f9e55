#include "shell/result_announcer.h"

#include "engine/abacord.h"
#include "engine/keys.h"
#include "platform/notification.h"

ResultAnnouncer::Action::Action(ResultAnnouncer& announcer, HWND window, int key)
    : announcer_(announcer),
      window_(window),
      key_(key),
      hyperbolicBefore_(announcer.calc_.hyp != 0) {
    announcer_.Begin();
}

ResultAnnouncer::Action::~Action() {
    announcer_.End(window_, key_, hyperbolicBefore_);
}

void ResultAnnouncer::Begin() {
    if (actions_++ > 0) return;
    shown_ = false;
    nothingToTell_ = false;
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
    if (!calc_.MacroRunning()) nothingToTell_ = true;
}

void ResultAnnouncer::End(HWND window, int key, bool hyperbolicBefore) {
    if (--actions_ > 0) return;
    const bool onlyArmed = key == KeyCode::Shift || (calc_.hyp != 0 && !hyperbolicBefore);
    const bool typing = calc_.LastKey == OFF;
    if (shown_ && !nothingToTell_ && !onlyArmed && !typing) {
        AnnounceNotification(window, text_.c_str());
    }
}
