// TApplication on Qt: the application object, the main window and the message loop, with an
// application-wide filter standing for the loop's first look at every key.

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <clocale>

#include "platform/classlib.h"
#include "platform/click_activation.h"
#include "platform/companion_window.h"
#include "platform/keyboard.h"
#include "platform/resources_qt.h"
#include "platform/window_objects.h"

namespace {

// Offers every key aimed at the main window to ProcessAppMsg, first as the key going down,
// then as the character it types, and swallows it when taken. Modal dialogs and message boxes
// run loops of their own that never offered keys to the application, so nothing is offered
// while one is open. A key not taken travels on to the parent widgets and is offered again
// on the way; the answer is the same, so it is still not taken. A key aimed at a companion of
// the main window counts as aimed at the main window.
class AppMessageFilter : public QObject {
  public:
    explicit AppMessageFilter(TApplication* app) : app_(app) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || QApplication::activeModalWidget() != nullptr) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        const TDialog* main = app_->MainWindow;
        if (widget == nullptr || main == nullptr || main->Window() == nullptr ||
            KeyWindowOf(widget->window()) != main->Window()->top) {
            return false;
        }
        // While the menu bar has the keyboard, its keys move through the menus; a list of a
        // companion window moves through its lines with the keys any list takes.
        if (qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (KeepsListKey(widget, *key)) return false;
        TMessage msg = KeyDownMessage(*key, main->HWindow);
        if (app_->ProcessAppMsg(msg) ||
            (CharMessage(*key, main->HWindow, msg) && app_->ProcessAppMsg(msg))) {
            key->accept();
            return true;
        }
        return false;
    }

  private:
    TApplication* app_;
};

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
    std::unique_ptr<AppMessageFilter> filter;
    ClickActivation clickActivation;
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
    impl_->filter = std::make_unique<AppMessageFilter>(this);
    qApp->installEventFilter(impl_->filter.get());
    qApp->installEventFilter(&impl_->clickActivation);
}

TApplication::~TApplication() {
    qApp->removeEventFilter(impl_->filter.get());
    qApp->removeEventFilter(&impl_->clickActivation);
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
