// TApplication on Qt: the application object, the main window and the message loop.

#include <QApplication>
#include <clocale>

#include "shell/platform/classlib.h"
#include "shell/platform/window_objects.h"

struct TApplication::Impl {
    std::unique_ptr<QApplication> ownApp;
    int argc = 0;
    char** argv = nullptr;
};

TApplication::TApplication(const char* name, int argc, char** argv)
    : Name(name), impl_(std::make_unique<Impl>()) {
    impl_->argc = argc;
    impl_->argv = argv;
    if (QCoreApplication::instance() == nullptr) {
        impl_->ownApp = std::make_unique<QApplication>(impl_->argc, impl_->argv);
    }
    QGuiApplication::setDesktopFileName(QStringLiteral(ABACORD_APP_ID));
    // Qt takes the locale from the environment; numbers are always read and written with a
    // decimal point.
    std::setlocale(LC_NUMERIC, "C");
}

TApplication::~TApplication() = default;

void TApplication::InitInstance() {
    InitMainWindow();
    if (MainWindow == nullptr || !MainWindow->Create()) return;
    SetMainDialogWindow(MainWindow->Window());
    MainWindow->Show();
}

bool TApplication::ProcessAppMsg(TMessage&) {
    return false;
}

void TApplication::Run() {
    InitInstance();
    if (MainWindow == nullptr || MainWindow->Window() == nullptr) {
        Status = 1;
        return;
    }
    QApplication::setQuitOnLastWindowClosed(true);
    Status = QApplication::exec();
    SetMainDialogWindow(nullptr);
    delete MainWindow;
    MainWindow = nullptr;
}
