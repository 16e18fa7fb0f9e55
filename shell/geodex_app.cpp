/*
 * Supplies the base class with its main window, and offers each message first to the accelerator
 * table, then to the dialog keyboard handling.
 */
#include "shell/geodex_app.h"

#include <QGuiApplication>

#include "platform/accelerators.h"
#include "shell/abacord_window.h"

// The program's names, for the desktop (its entry and icon) and the folder of its shared data.
TGeodexApp::TGeodexApp(const char* name, int argc, char** argv) : TApplication(name, argc, argv) {
    QCoreApplication::setApplicationName(QStringLiteral("abacord"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ABACORD_APP_ID));
}

void TGeodexApp::InitMainWindow() {
    // The base InitInstance creates and shows it; TApplication::Run deletes it once the event loop
    // ends.
    MainWindow = new TAbacordWindow;
}

void TGeodexApp::InitInstance() {
    TApplication::InitInstance();
    HAccTable = LoadAccelerators("CALC");
}

bool TGeodexApp::ProcessAppMsg(TMessage& msg) {
    // Accelerators go first, so a key they take never reaches the dialog handling below.
    if (HAccTable != nullptr && MainWindow != nullptr &&
        TranslateAccelerator(MainWindow->HWindow, HAccTable, msg)) {
        return true;
    }
    if (KBHandlerWnd != nullptr && KBHandlerWnd->HWindow != nullptr &&
        IsDialogMessage(KBHandlerWnd->HWindow, msg)) {
        return true;
    }
    return false;
}
