#include "tests/support/core_fixture.h"

void CoreTest::SetUp() {
    Restart();
}

void CoreTest::TearDown() {
    ExpectPanelDone();
    calc = nullptr;
    calculator_.reset();
    panel.reset();
}

void CoreTest::Restart() {
    if (panel) ExpectPanelDone();
    calc = nullptr;
    calculator_.reset();
    panel = std::make_unique<RecordingPanel>();
    calculator_ = std::make_unique<TAbacord>(*panel);
    calc = calculator_.get();
}

void CoreTest::ExpectPanelDone() {
    for (const RecordedMessage& m : panel->messages) {
        ADD_FAILURE() << "message not checked: \"" << m.caption << "\": \"" << m.text << "\"";
    }
    panel->messages.clear();
    for (const std::string& q : panel->unanswered) ADD_FAILURE() << "unanswered question: " << q;
    panel->unanswered.clear();
    const struct {
        const char* question;
        size_t left;
    } leftovers[] = {
        {"exponent", panel->exponentAnswers.size()},
        {"register", panel->registerAnswers.size()},
        {"preferences", panel->preferencesAnswers.size()},
        {"macro file", panel->macroFileAnswers.size()},
    };
    for (const auto& l : leftovers) {
        if (l.left != 0) ADD_FAILURE() << l.left << " " << l.question << " answers never asked for";
    }
    EXPECT_EQ(panel->runDepth, 0) << "a macro run that never ended";
}

void CoreTest::Press(std::initializer_list<int> codes) {
    for (int code : codes) calc->Process(static_cast<unsigned char>(code));
}

void CoreTest::Type(const std::string& keys) {
    for (char c : keys) calc->Process(static_cast<unsigned char>(c));
}

std::string CoreTest::Display() {
    return panel->display;
}

std::string CoreTest::Indicator(int id) {
    const auto shown = panel->indicators.find(static_cast<::Indicator>(id));
    if (shown == panel->indicators.end()) {
        ADD_FAILURE() << "no indicator " << id;
        return {};
    }
    return shown->second;
}

void CoreTest::ExpectMessage(const std::string& caption, const std::string& text) {
    ASSERT_FALSE(panel->messages.empty()) << "no message \"" << caption << "\" shown";
    const RecordedMessage seen = panel->messages.front();
    panel->messages.pop_front();
    EXPECT_EQ(seen.caption, caption);
    EXPECT_EQ(seen.text, text);
}

void CoreTest::ExpectMessage(const std::string& caption, const std::string& text,
                             MessageIcon icon) {
    ASSERT_FALSE(panel->messages.empty()) << "no message \"" << caption << "\" shown";
    EXPECT_EQ(panel->messages.front().icon, icon) << caption;
    ExpectMessage(caption, text);
}

void CoreTest::ExpectNoMessage() {
    EXPECT_TRUE(panel->messages.empty())
        << "unexpected message \"" << panel->messages.front().text << "\"";
    panel->messages.clear();
}

std::vector<std::string> CoreTest::TakeMessages() {
    std::vector<std::string> taken;
    for (const RecordedMessage& m : panel->messages) taken.push_back(m.caption + ": " + m.text);
    panel->messages.clear();
    return taken;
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
