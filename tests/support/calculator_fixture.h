#pragma once
// A fresh calculator for each test, with its keypad window built (not shown), and helpers
// that read like a user's session: keys in, display text out.

#include <gtest/gtest.h>

#include <QDialog>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/abacord.h"
#include "shell/abacord_window.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/stack_checks.h"

class CalculatorTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Passes key codes to the dispatcher, one after another.
    void Press(std::initializer_list<int> codes);
    // Passes every character of the text as its key code ("3\r4-" is 3 ENTER 4 -).
    void Type(const std::string& keys);

    std::string Display();                     // the number display's text
    std::string Indicator(::Indicator which);  // the text of that indicator
    std::string Text(int id);                  // the text of a label of the keypad

    // Checks that exactly this message box was shown next (and closes it), in order.
    void ExpectMessage(const std::string& caption, const std::string& text);
    void ExpectNoMessage();

    std::unique_ptr<TAbacordWindow> keypad;
    TAbacord* calc = nullptr;  // the keypad's calculator
    std::unique_ptr<ModalAnswerer> modals;
};

// The control with that id in a dialog built from a template, or nullptr.
QWidget* ControlOf(QWidget* dialog, int id);
// Clicks the control with that id.
void ClickControl(QWidget* dialog, int id);
// Replaces the text of the edit field with that id.
void SetEditText(QWidget* dialog, int id, const std::string& text);
