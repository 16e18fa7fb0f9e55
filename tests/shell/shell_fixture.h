#pragma once
// Fixtures for the program window: keys go through the application's filter and the
// accelerator table "CALC", as they do in the running program.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QString>
#include <memory>
#include <vector>

#include "platform/window_objects.h"
#include "shell/geodex_app.h"
#include "tests/support/calculator_fixture.h"

// Presses and releases a key on the widget, with the modifier keys going down first as on a
// real keyboard; text is what the key types.
void KeyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
              const QString& text = {});

// The item of a window's menu bar with this text (a menu title or an item of a menu).
QAction* MenuAction(QWidget* window, const QString& text);

// A window on the template "CALC" that records every command reaching it, as the main
// window of an application object with the table "CALC" loaded.
class CommandRecorder : public TDialog {
  public:
    CommandRecorder() : TDialog(nullptr, "CALC") {}
    void DefCommandProc(TMessage& msg) override {
        commands.push_back(static_cast<int>(msg.WParam));
    }
    std::vector<int> commands;
};

class RecorderTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    QWidget* Client() { return window.Window()->client; }

    CommandRecorder window;
    std::unique_ptr<TGeodexApp> app;
};

// The calculator shown as the main window, with a record of the push buttons drawn pressed
// while a pressed look is held.
class KeypadTest : public CalculatorTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    QWidget* Top() { return keypad->Window()->top; }
    QWidget* Client() { return keypad->Window()->client; }
    QAbstractButton* Button(int id) { return qobject_cast<QAbstractButton*>(ControlOf(Top(), id)); }
    void Activate();

    std::unique_ptr<TGeodexApp> app;
    std::vector<int> flashed;  // ids of the buttons down at each hold
};
