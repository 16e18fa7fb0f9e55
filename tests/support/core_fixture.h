#pragma once
// A fresh calculator for each test on the recording panel: no window, no Qt. The helpers read
// like a user's session: keys in, the display text, the indicators and the messages out, the
// answers to the dialogs queued beforehand. A test fails on a message it did not check, on a
// question it queued no answer for, and on an answer no question took.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/abacord.h"
#include "tests/support/recording_panel.h"
#include "tests/support/stack_checks.h"

// An answer of Cancel, for the Answer helpers.
constexpr std::nullopt_t Cancel = std::nullopt;

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Passes key codes to the dispatcher, one after another.
    void Press(std::initializer_list<int> codes);
    // Passes every character of the text as its key code ("3\r4-" is 3 ENTER 4 -).
    void Type(const std::string& keys);

    std::string Display();                     // the number display's text
    std::string Indicator(::Indicator which);  // the text of that indicator

    // Checks that exactly this message was shown next (and takes it), in order.
    void ExpectMessage(const std::string& caption, const std::string& text);
    void ExpectMessage(const std::string& caption, const std::string& text, MessageIcon icon);
    void ExpectNoMessage();
    // Takes every message shown so far, each as "caption: text".
    std::vector<std::string> TakeMessages();

    // Answers for the next questions of a kind, in the order asked; Cancel answers Cancel.
    void AnswerExponent(std::optional<int16_t> power);
    void AnswerRegister(std::optional<int> reg);
    void AnswerPreferences(std::optional<Preferences> choice);
    void AnswerMacroFile(std::optional<std::string> path);

    // A new calculator on a new panel, as the next run of the program starts.
    void Restart();

    std::unique_ptr<RecordingPanel> panel;
    TAbacord* calc = nullptr;  // the calculator on that panel

  private:
    void ExpectPanelDone();
    std::unique_ptr<TAbacord> calculator_;
};
