#pragma once
// The session on the recording panel: no window, no Qt. The answers to the dialogs are queued
// beforehand. A test fails on a message it did not check, on a question it queued no answer
// for, and on an answer no question took.

#include <memory>
#include <optional>
#include <string>

#include "tests/support/recording_panel.h"
#include "tests/support/session.h"

// An answer of Cancel, for the Answer helpers.
constexpr std::nullopt_t Cancel = std::nullopt;

class RecordingSession : public SessionBacking {
  public:
    RecordingSession();

    TAbacord& Calculator() override { return *calculator; }
    std::string Display() override { return panel.display; }
    std::string IndicatorText(Indicator which) override { return panel.indicators.at(which); }
    std::optional<ShownMessage> NextMessage() override;
    void ExpectDone() override;

    RecordingPanel panel;
    std::unique_ptr<TAbacord> calculator;
};

class CoreTest : public SessionTest {
  protected:
    // Answers for the next questions of a kind, in the order asked; Cancel answers Cancel.
    void AnswerExponent(std::optional<int16_t> power);
    void AnswerRegister(std::optional<int> reg);
    void AnswerPreferences(std::optional<Preferences> choice);
    void AnswerMacroFile(std::optional<std::string> path);

    std::unique_ptr<SessionBacking> OpenSession() override;

    RecordingPanel* panel = nullptr;  // the panel of the calculator
};
