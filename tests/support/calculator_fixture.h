#pragma once
// The session on the keypad window, built (not shown) on Qt's offscreen platform: keys in,
// the labels' texts out, message boxes recorded and closed, the other dialogs answered by the
// test.

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "shell/abacord_window.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/session.h"

class WindowSession : public SessionBacking {
  public:
    WindowSession();

    TAbacord& Calculator() override { return keypad->calc; }
    std::string Display() override { return Text(ID_DISPLAY); }
    std::string IndicatorText(Indicator which) override { return Text(IndicatorControl(which)); }
    std::optional<ShownMessage> NextMessage() override;
    void ExpectDone() override;

    std::string Text(int id);  // the text of a label of the keypad

    // The answerer first: it watches the window's dialogs for as long as the window lives.
    std::unique_ptr<ModalAnswerer> modals;
    std::unique_ptr<TAbacordWindow> keypad;
};

class CalculatorTest : public SessionTest {
  protected:
    std::unique_ptr<SessionBacking> OpenSession() override;

    std::string Text(int id) { return window_->Text(id); }  // the text of a label of the keypad

    TAbacordWindow* keypad = nullptr;
    ModalAnswerer* modals = nullptr;

  private:
    WindowSession* window_ = nullptr;
};

// The control with that id in a dialog built from a template, or nullptr.
QWidget* ControlOf(QWidget* dialog, int id);
// Clicks the control with that id.
// Lets the event loop run until the keypad's key in hand is done (a macro run goes on in
// slices, a typed key's look is held): what a user waits for before reading the display.
void WaitForKeyInHand();
void ClickControl(QWidget* dialog, int id);
// Replaces the text of the edit field with that id.
void SetEditText(QWidget* dialog, int id, const std::string& text);
