/*
 * Runs a test session on the calculator core with a recording panel in place of a window. Whatever
 * the calculator shows lands in the panel's fields and is read from there, and a test queues its
 * answers in the panel before pressing the keys that ask for them. ExpectDone turns whatever is
 * left on either side into test failures.
 */
#include "tests/support/core_fixture.h"

RecordingSession::RecordingSession() {
    // The panel is declared before the calculator, so it is already built here and is destroyed
    // after it.
    calculator = std::make_unique<TAbacord>(panel);
}

std::optional<ShownMessage> RecordingSession::NextMessage() {
    if (panel.messages.empty()) return std::nullopt;
    const RecordedMessage seen = panel.messages.front();
    panel.messages.pop_front();
    return ShownMessage{seen.caption, seen.text, seen.icon};
}

void RecordingSession::ExpectDone() {
    for (const RecordedMessage& m : panel.messages) {
        ADD_FAILURE() << "message not checked: \"" << m.caption << "\": \"" << m.text << "\"";
    }
    // Messages and unanswered questions are cleared once reported; the answer queues below are
    // only counted.
    panel.messages.clear();
    for (const std::string& q : panel.unanswered) ADD_FAILURE() << "unanswered question: " << q;
    panel.unanswered.clear();
    const struct {
        const char* question;
        size_t left;
    } leftovers[] = {
        {"exponent", panel.exponentAnswers.size()},
        {"register", panel.registerAnswers.size()},
        {"preferences", panel.preferencesAnswers.size()},
        {"macro file", panel.macroFileAnswers.size()},
    };
    for (const auto& l : leftovers) {
        // Two exponents queued and one asked for gives "1 exponent answers never asked for".
        if (l.left != 0) ADD_FAILURE() << l.left << " " << l.question << " answers never asked for";
    }
    EXPECT_EQ(panel.runDepth, 0) << "a macro run that never ended";
}

std::unique_ptr<SessionBacking> NewSession() {
    return std::make_unique<RecordingSession>();
}

bool SessionRunsEveryRow() {
    return true;
}

std::unique_ptr<SessionBacking> CoreTest::OpenSession() {
    auto session = std::make_unique<RecordingSession>();
    // The panel lives inside the heap-allocated session, so its address stays the same when the
    // unique_ptr is returned.
    panel = &session->panel;
    return session;
}

void CoreTest::AnswerExponent(std::optional<int16_t> power) {
    panel->exponentAnswers.push_back(power);
}

void CoreTest::AnswerRegister(std::optional<int> reg) {
    panel->registerAnswers.push_back(reg);
}

void CoreTest::AnswerPreferences(std::optional<Preferences> choice) {
    panel->preferencesAnswers.push_back(choice);
}

void CoreTest::AnswerMacroFile(std::optional<std::string> path) {
    panel->macroFileAnswers.push_back(std::move(path));
}
