#include "fuzz/calculator_harness.h"

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/pressed_look.h"

namespace {

QtMessageHandler qtHandler = nullptr;
HWND keypadWindow = nullptr;

// The offscreen platform warns at every message box that it cannot pass on size hints; a
// run shows thousands. Every other message goes through.
void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (message.contains("does not support propagateSizeHints")) return;
    if (qtHandler != nullptr) qtHandler(type, context, message);
}

}  // namespace

void StartOffscreenApplication() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt keeps references to these for the application's life, and the fuzzer's own flags
    // must not reach it.
    static int argc = 1;
    static char name[] = "abacord-fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    qtHandler = qInstallMessageHandler(DropSizeHintWarnings);
    std::setlocale(LC_NUMERIC, "C");
    SetPressedLookHold(0);
}

std::unique_ptr<TAbacordWindow> FreshKeypad() {
    auto keypad = std::make_unique<TAbacordWindow>();
    if (!keypad->Create()) {
        std::fprintf(stderr, "the keypad window could not be built\n");
        std::abort();
    }
    keypadWindow = keypad->HWindow;
    return keypad;
}

HWND KeypadWindow() {
    return keypadWindow;
}

void FinishInput() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
