#include "fuzz/calculator_harness.h"

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "shell/platform/services.h"

namespace {

QtMessageHandler qtHandler = nullptr;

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

std::unique_ptr<TAbacord> FreshCalculator() {
    // The globals a program run starts with; the constructor sets the others.
    stack = Tstack{};
    ModeString[0] = '\0';
    DispString[0] = '\0';
    HoldDisplayMode = ISFIXED;
    StringToShow.clear();
    auto calc = std::make_unique<TAbacord>();
    if (!calc->Create()) {
        std::fprintf(stderr, "the keypad window could not be built\n");
        std::abort();
    }
    return calc;
}

void FinishInput() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
