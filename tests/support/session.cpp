/*
 * Runs a calculator test against whichever backing OpenSession supplies. SetUp opens a session
 * through Restart, the key helpers feed codes to the calculator's Process, and the checks read the
 * display, indicators and messages back through the backing. Reading a message consumes it, and
 * TearDown lets the backing report what was left unchecked.
 */
#include "tests/support/session.h"

#include <sstream>
#include <string_view>

#include "core/terms/keys.h"

void SessionTest::SetUp() {
    Restart();
}

void SessionTest::TearDown() {
    Close();
}

// The calculator belongs to the backing, so calc is cleared before it dangles. ExpectDone must run
// while the backing still exists; on the first Restart there is none.
void SessionTest::Close() {
    calc = nullptr;
    if (backing_) backing_->ExpectDone();
    backing_.reset();
}

void SessionTest::Restart() {
    Close();
    backing_ = OpenSession();
    calc = &backing_->Calculator();
}

void SessionTest::Press(std::initializer_list<int> codes) {
    for (int code : codes) calc->Process(static_cast<unsigned char>(code));
}

void SessionTest::Type(const std::string& keys) {
    for (char c : keys) calc->Process(static_cast<unsigned char>(c));
}

void SessionTest::PressWords(const std::string& words) {
    std::istringstream in(words);
    for (std::string word; in >> word;) {
        if (word == "HYP") {
            Press({KeyCode::Shift, KeyCode::Exchange});
            continue;
        }
        const KeyRow* named = nullptr;
        // The search runs through the whole table, so if a name occurred twice the last row would
        // win. A word that names no key is typed character by character.
        for (const KeyRow& row : KeyTable) {
            if (word == row.name) named = &row;
        }
        if (named != nullptr) {
            calc->Process(named->code);
        } else {
            Type(word);
        }
    }
}

std::string SessionTest::Display() {
    return backing_->Display();
}

std::string SessionTest::Indicator(::Indicator which) {
    return backing_->IndicatorText(which);
}

void SessionTest::ExpectMessage(const std::string& caption, const std::string& text) {
    const std::optional<ShownMessage> seen = backing_->NextMessage();
    ASSERT_TRUE(seen.has_value()) << "no message \"" << caption << "\" shown";
    EXPECT_EQ(seen->caption, caption);
    EXPECT_EQ(seen->text, text);
}

void SessionTest::ExpectMessage(const std::string& caption, const std::string& text,
                                MessageIcon icon) {
    const std::optional<ShownMessage> seen = backing_->NextMessage();
    ASSERT_TRUE(seen.has_value()) << "no message \"" << caption << "\" shown";
    EXPECT_EQ(seen->caption, caption);
    EXPECT_EQ(seen->text, text);
    EXPECT_EQ(seen->icon, icon) << caption;
}

// Empties the queue as it reports, so one stray message is not blamed on a later check as well.
void SessionTest::ExpectNoMessage() {
    for (std::optional<ShownMessage> seen; (seen = backing_->NextMessage());) {
        ADD_FAILURE() << "unexpected message \"" << seen->text << "\"";
    }
}

std::vector<std::string> SessionTest::TakeMessages() {
    std::vector<std::string> taken;
    for (std::optional<ShownMessage> seen; (seen = backing_->NextMessage());) {
        taken.push_back(seen->caption + ": " + seen->text);
    }
    return taken;
}
