// A window's first paint reaches the screen at once, its texts and pictures included, however
// recent the last frame (the frame limit is for the changes that follow); the keypad's first
// frame is already its first paint, and the About box opens over it.

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTableWidget>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>

#include "core/terms/keys.h"
#include "platform/frames.h"
#include "tests/shell/shell_fixture.h"

namespace {

constexpr int PatienceMilliseconds = 5000;

// What the last frame put on the screen.
QImage OnScreen(QWidget* top) {
    return top->screen()->grabWindow(top->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// What the window draws now.
QImage Drawn(QWidget* top) {
    return top->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// As the program's event loop runs events: one after the other with no pause between, so
// that a frame's time has not passed by the time a window has painted.
bool RunEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer patience;
    patience.start();
    while (!done() && patience.elapsed() < PatienceMilliseconds) {
        QCoreApplication::processEvents();
    }
    return done();
}

// What the screen showed of a window right after the window system first exposed it: its
// first frame.
class FirstFrame : public QObject {
  public:
    explicit FirstFrame(QWidget* top) : top_(top) {
        top->winId();
        top->windowHandle()->installEventFilter(this);
    }
    std::optional<QImage> shown;

  protected:
    bool eventFilter(QObject* window, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(window)->isExposed() &&
            !looked_) {
            looked_ = true;
            // Queued before Qt handles the exposure: it runs once that frame is flushed.
            QMetaObject::invokeMethod(
                this, [this] { shown = OnScreen(top_); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWidget* top_;
    bool looked_ = false;
};

// The threads the program runs now.
long ThreadsRunning() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

using FirstPaint = CalculatorTest;

TEST_F(FirstPaint, OfTheKeypadIsItsFirstFrame) {
    tripped = 0;
    QWidget* top = keypad->Window()->top;
    FirstFrame first(top);
    std::optional<QImage> drawn;
    modals->Answer([&](QDialog* about) {
        drawn = Drawn(top);
        about->reject();
    });
    top->show();
    ASSERT_TRUE(RunEventsUntil([&] { return drawn.has_value(); }));
    ASSERT_TRUE(first.shown.has_value());
    EXPECT_EQ(*first.shown, *drawn) << "the first frame shows the pictures the paint drew";
}

TEST_F(FirstPaint, OfTheKeypadIsOnTheScreenWhenTheAboutBoxOpens) {
    tripped = 0;
    QWidget* top = keypad->Window()->top;
    bool aboutOpened = false;
    modals->Answer([&](QDialog* about) {
        aboutOpened = true;
        EXPECT_EQ(OnScreen(top), Drawn(top)) << "the keypad as drawn, its pictures and display";
        about->reject();
    });
    PresentFrame();  // of another window, just before
    top->show();
    EXPECT_TRUE(RunEventsUntil([&] { return aboutOpened; }));
}

// A thread started at the start is time taken before the keypad shows. Qt starts its painting
// threads on first use and keeps them, so only a first paint in the process tells.
TEST_F(FirstPaint, OfTheKeypadAndTheAboutBoxStartsNoThread) {
    tripped = 0;
    QWidget* top = keypad->Window()->top;
    const long before = ThreadsRunning();
    if (before > 1) GTEST_SKIP() << "an earlier test in this process started threads";
    std::optional<long> whenAboutOpens;
    modals->Answer([&](QDialog* about) {
        whenAboutOpens = ThreadsRunning();
        about->reject();
    });
    top->show();
    ASSERT_TRUE(RunEventsUntil([&] { return whenAboutOpens.has_value(); }));
    EXPECT_EQ(*whenAboutOpens, before);
}

using FirstPaintBesideTheKeypad = KeypadTest;

TEST_F(FirstPaintBesideTheKeypad, OfTheStackWindowIsOnTheScreenOnceItIsExposed) {
    Press({KeyCode::Two, KeyCode::Enter, KeyCode::Three});
    PresentFrame();  // of the keypad, just before
    MenuAction(Top(), "Stack and &Registers...")->trigger();
    QWidget* stack = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->findChild<QTableWidget*>() != nullptr) stack = window;
    }
    ASSERT_NE(stack, nullptr);
    ASSERT_TRUE(RunEventsUntil([stack] { return stack->windowHandle()->isExposed(); }));
    EXPECT_EQ(OnScreen(stack), Drawn(stack)) << "the rows as drawn, with the numbers typed";
}

}  // namespace
