#include "tests/support/calculator_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "platform/services.h"

void CalculatorTest::SetUp() {
    // As if the About box of the first paint had come and gone: a test that shows the keypad
    // gets no About box unless it asks for one.
    tripped = 1;
    modals = std::make_unique<ModalAnswerer>();
    keypad = std::make_unique<TAbacordWindow>();
    calc = &keypad->calc;
    ASSERT_TRUE(keypad->Create());
}

void CalculatorTest::TearDown() {
    calc = nullptr;
    keypad.reset();
    for (const SeenMessage& m : modals->messages) {
        ADD_FAILURE() << "message box not checked: \"" << m.caption << "\": \"" << m.text << "\"";
    }
    for (const std::string& d : modals->unexpected) ADD_FAILURE() << "unanswered dialog: " << d;
    modals.reset();
}

void CalculatorTest::Press(std::initializer_list<int> codes) {
    for (int code : codes) calc->Process(static_cast<unsigned char>(code));
}

void CalculatorTest::Type(const std::string& keys) {
    for (char c : keys) calc->Process(static_cast<unsigned char>(c));
}

std::string CalculatorTest::Display() {
    return Indicator(ID_DISPLAY);
}

std::string CalculatorTest::Indicator(int id) {
    char text[256];
    GetDlgItemText(keypad->HWindow, id, text, sizeof text);
    return text;
}

void CalculatorTest::ExpectMessage(const std::string& caption, const std::string& text) {
    ASSERT_FALSE(modals->messages.empty()) << "no message box \"" << caption << "\" shown";
    const SeenMessage seen = modals->messages.front();
    modals->messages.pop_front();
    EXPECT_EQ(seen.caption, caption);
    EXPECT_EQ(seen.text, text);
}

void CalculatorTest::ExpectNoMessage() {
    EXPECT_TRUE(modals->messages.empty())
        << "unexpected message box \"" << modals->messages.front().text << "\"";
    modals->messages.clear();
}

QWidget* ControlOf(QWidget* dialog, int id) {
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (w->property("controlId").isValid() && w->property("controlId").toInt() == id) return w;
    }
    return nullptr;
}

void ClickControl(QWidget* dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(ControlOf(dialog, id));
    ASSERT_NE(button, nullptr) << "no button " << id;
    button->click();
}

void SetEditText(QWidget* dialog, int id, const std::string& text) {
    auto* edit = qobject_cast<QLineEdit*>(ControlOf(dialog, id));
    ASSERT_NE(edit, nullptr) << "no edit field " << id;
    edit->setText(QString::fromStdString(text));
}
