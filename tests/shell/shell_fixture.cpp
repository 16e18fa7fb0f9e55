/*
 * Drives the real application object and window from tests: the fixtures join a window, a
 * TGeodexApp and the accelerator table, and free helpers send keys and look up menu items.
 * KeypadTest also shows the window and waits for its first paint before it installs the watcher,
 * so setup leaves no entries in flashed. Teardown detaches the watcher and the main window before
 * the objects behind them go.
 */
#include "tests/shell/shell_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>

#include "platform/accelerators.h"
#include "platform/gdi.h"
#include "platform/pressed_look.h"
#include "platform/resource_handles.h"
#include "platform/window_objects.h"
#include "tests/support/wait_until.h"

namespace {

int argc = 1;
char programName[] = "abacord";
char* argv[] = {programName, nullptr};

}  // namespace

void KeyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, widget, key, text, modifiers);
}

// Titles and items are matched by exact text, one menu level deep, and the first match wins. The
// result is null when there is no menu bar or no match.
QAction* MenuAction(QWidget* window, const QString& text) {
    auto* bar = window->findChild<QMenuBar*>();
    if (bar == nullptr) return nullptr;
    for (QAction* title : bar->actions()) {
        if (title->text() == text) return title;
        if (title->menu() == nullptr) continue;
        for (QAction* item : title->menu()->actions()) {
            if (item->text() == text) return item;
        }
    }
    return nullptr;
}

void RecorderTest::SetUp() {
    ASSERT_TRUE(window.Create());
    app = std::make_unique<TGeodexApp>("Calc", argc, argv);
    app->MainWindow = &window;
    app->HAccTable = LoadAccelerators("CALC");
}

void RecorderTest::TearDown() {
    app->MainWindow = nullptr;
    app.reset();
}

void KeypadTest::SetUp() {
    CalculatorTest::SetUp();
    app = std::make_unique<TGeodexApp>("Calc", argc, argv);
    app->MainWindow = keypad;
    app->HAccTable = LoadAccelerators("CALC");
    SetMainDialogWindow(keypad->Window());

    // Each test starts from the keypad as first painted on the screen.
    auto onScreen = std::make_shared<bool>(false);  // outlives a wait that fails
    WhenOnScreen(keypad->HWindow, [onScreen] { *onScreen = true; });
    Top()->show();
    ASSERT_TRUE(WaitUntil([onScreen] { return *onScreen; })) << "the keypad was never painted";

    SetPressedLookWatcher([this](bool) {
        for (const auto& control : keypad->Window()->controls) {
            // The cast gives null for controls that are not buttons, so flashed collects the ids
            // of pressed push buttons only.
            auto* button = qobject_cast<QAbstractButton*>(control->widget.data());
            if (button != nullptr && button->isDown()) flashed.push_back(control->id);
        }
    });
}

void KeypadTest::TearDown() {
    SetPressedLookWatcher(nullptr);
    SetCursor(nullptr);
    app->MainWindow = nullptr;
    app.reset();
    SetMainDialogWindow(nullptr);
    CalculatorTest::TearDown();
}

void KeypadTest::Activate() {
    Top()->activateWindow();
    // A failed ASSERT returns from this helper alone; the calling test carries on unless it checks
    // for the failure.
    ASSERT_TRUE(WaitUntilActive(Top()));
}
