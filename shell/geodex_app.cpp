#include "shell/geodex_app.h"

#include "shell/abacord_window.h"
#include "shell/platform/services.h"

void TGeodexApp::InitMainWindow() {
    MainWindow = new TAbacordWindow;
}

void TGeodexApp::InitInstance() {
    TApplication::InitInstance();
    HAccTable = LoadAccelerators("CALC");
}

bool TGeodexApp::ProcessAppMsg(TMessage& msg) {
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
