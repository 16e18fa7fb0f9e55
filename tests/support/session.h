#pragma once
// A calculator session as a user's keys see it: keys in; the display, the indicators and the
// messages out. One interface with two backings: the core on the recording panel (no Qt), and
// the real keypad window on Qt's offscreen platform. A session table written against it runs
// on both, each test program linking one backing.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/abacord.h"
#include "tests/support/stack_checks.h"

struct ShownMessage {
    std::string caption;
    std::string text;
    MessageIcon icon;
};

class SessionBacking {
  public:
    virtual ~SessionBacking() = default;

    virtual TAbacord& Calculator() = 0;
    virtual std::string Display() = 0;
    virtual std::string IndicatorText(Indicator which) = 0;
    // Takes the oldest message shown and not yet taken.
    virtual std::optional<ShownMessage> NextMessage() = 0;
    // Fails the test for whatever the session was left with: messages nobody checked,
    // questions nobody answered.
    virtual void ExpectDone() = 0;
};

// The backing of the test program: the one its support library links.
std::unique_ptr<SessionBacking> NewSession();
// True on the core, which runs every row of a session table; the window runs a few.
bool SessionRunsEveryRow();

// The rows of a session table this program runs: all of them on the core; on the window the
// first, the middle and the last, enough to show a fault of the wiring.
template <typename Row>
std::vector<Row> SessionRows(const std::vector<Row>& rows) {
    if (SessionRunsEveryRow() || rows.size() <= 3) return rows;
    return {rows.front(), rows[rows.size() / 2], rows.back()};
}

class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A new calculator, as the next run of the program starts.
    void Restart();

    // Passes key codes to the dispatcher, one after another.
    void Press(std::initializer_list<int> codes);
    // Passes every character of the text as its key code ("3\r4-" is 3 ENTER 4 -).
    void Type(const std::string& keys);
    // Presses a session written as words: a key's name from core/terms/keys.h presses it, HYP is
    // SHIFT x<>y, and any other word is typed character by character ("HYP 1 tan").
    void PressWords(const std::string& words);

    std::string Display();                     // the number display's text
    std::string Indicator(::Indicator which);  // the text of that indicator

    // Checks that exactly this message was shown next (and takes it), in order.
    void ExpectMessage(const std::string& caption, const std::string& text);
    void ExpectMessage(const std::string& caption, const std::string& text, MessageIcon icon);
    void ExpectNoMessage();
    // Takes every message shown so far, each as "caption: text".
    std::vector<std::string> TakeMessages();

    // The backing of this fixture; a fixture for one backing only overrides it.
    virtual std::unique_ptr<SessionBacking> OpenSession() { return NewSession(); }

    TAbacord* calc = nullptr;  // the session's calculator

  private:
    void Close();
    std::unique_ptr<SessionBacking> backing_;
};
