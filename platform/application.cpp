// TApplication on Qt: the application object, the main window and the message loop. The input
// router's filter stands for the loop's first look at every key.

#include <QApplication>
#include <QLayout>
#include <clocale>

#include "platform/classlib.h"
#include "platform/companion_window.h"
#include "platform/input_router.h"
#include "platform/resources_qt.h"
#include "platform/window_objects.h"

namespace {

// The main window as its class and template describe it: the class's icon, a caption, a
// minimize box but no maximize box, and a client area of fixed size.
void ApplyWindowClass(TDialog* dialog) {
    DialogWindow* window = dialog->Window();
    WNDCLASS wndClass;
    dialog->GetWindowClass(wndClass);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (window->tmpl->style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    window->top->setWindowFlags(flags);
    if (window->top->layout() != nullptr) {
        window->top->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    if (wndClass.hIcon != nullptr) window->top->setWindowIcon(wndClass.hIcon->icon);
}

}  // namespace

struct TApplication::Impl {
    std::unique_ptr<QApplication> ownApp;
    std::unique_ptr<QObject> filter;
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
    // Qt takes the locale from the environment; numbers are always read and written with a
    // decimal point.
    std::setlocale(LC_NUMERIC, "C");
    impl_->filter = MakeInputFilter(this);
    qApp->installEventFilter(impl_->filter.get());
}

TApplication::~TApplication() {
    qApp->removeEventFilter(impl_->filter.get());
}

void TApplication::InitInstance() {
    InitMainWindow();
    if (MainWindow == nullptr || !MainWindow->Create()) return;
    SetMainDialogWindow(MainWindow->Window());
    ApplyWindowClass(MainWindow);
    MainWindow->Show();
}

bool TApplication::ProcessAppMsg(TMessage&) {
    return false;
}

void TApplication::Run() {
    InitInstance();
    if (MainWindow == nullptr || MainWindow->Window() == nullptr) {
        delete MainWindow;
        MainWindow = nullptr;
        Status = 1;
        return;
    }
    QApplication::setQuitOnLastWindowClosed(true);
    Status = QApplication::exec();
    SetMainDialogWindow(nullptr);
    delete MainWindow;
    MainWindow = nullptr;
}
