// The program's start and end through the application object, as main runs them.

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "platform/controls.h"
#include "platform/pressed_look.h"
#include "platform/window_objects.h"
#include "shell/geodex_app.h"
#include "tests/support/calculator_fixture.h"

namespace {

// Run blocks until the window closes, so the checks sit in a timer callback that its event loop
// calls.
TEST(Startup, OpensTheKeypadTakesKeysAndEndsWithStatusZero) {
    int argc = 1;
    char name[] = "abacord";
    char* argv[] = {name, nullptr};
    TGeodexApp app("Calc", argc, argv);
    bool checked = false;

    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // The first paint may bring up the About box; it is closed like any modal dialog.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // One modal window is closed per tick; the return leaves the checks to a later tick,
            // when none is open.
            modal->close();
            return;
        }
        // Stopped before the checks, so that they run once even if events are handled during them.
        tick.stop();
        DialogWindow* window = app.MainWindow->Window();
        QWidget* top = window->top;
        EXPECT_TRUE(top->isVisible());
        EXPECT_EQ(top->windowTitle(), "Abacord");
        const QImage icon = top->windowIcon().pixmap(32, 32).toImage();
        ASSERT_FALSE(icon.isNull());
        for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << "the icon's ground shows at the corners";
        }
        EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
        EXPECT_EQ(window->client->size(), QSize(270, 426));
        EXPECT_EQ(top->minimumSize(), top->maximumSize()) << "no sizing border";
        EXPECT_TRUE(top->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_NE(top->findChild<QMenuBar*>(), nullptr);

        SetPressedLookHold(0);
        // 3 Enter 4 minus: Enter lifts 3 to Y, 4 goes into X, and Y - X gives 3 - 4 = -1, shown
        // with four decimals.
        QTest::keyClick(window->client, Qt::Key_3, Qt::KeypadModifier);
        QTest::keyClick(window->client, Qt::Key_Return);
        QTest::keyClick(window->client, Qt::Key_4, Qt::KeypadModifier);
        QTest::keyClick(window->client, Qt::Key_Minus, Qt::KeypadModifier);
        char display[32];
        GetDlgItemText(app.MainWindow->HWindow, ID_DISPLAY, display, sizeof display);
        EXPECT_STREQ(display, "-1.0000");
        checked = true;
        // Closing the main window lets Run return, so this comes after everything that needs the
        // window.
        top->close();
    });
    tick.start(10);
    app.Run();

    // Without this flag the test could pass when Run returns before the callback has reached its
    // checks.
    EXPECT_TRUE(checked);
    EXPECT_EQ(app.Status, 0);
    // The window pointers taken in the callback are not for use after Run.
    EXPECT_EQ(app.MainWindow, nullptr);
}

}  // namespace
