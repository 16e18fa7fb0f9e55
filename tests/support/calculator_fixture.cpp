#include "tests/support/calculator_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "platform/controls.h"
#include "platform/input_router.h"
#include "tests/support/wait_until.h"

WindowSession::WindowSession() {
    // As if the About box of the first paint had come and gone: a test that shows the keypad
    // gets no About box unless it asks for one.
    tripped = 1;
    modals = std::make_unique<ModalAnswerer>();
    keypad = std::make_unique<TAbacordWindow>();
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and cannot
    // be used in a constructor.
    EXPECT_TRUE(keypad->Create()) << "the keypad window";
}

std::string WindowSession::Text(int id) {
    char text[256];
    GetDlgItemText(keypad->HWindow, id, text, sizeof text);
    return text;
}

namespace {

// The icon the panel asked for, as the box shows it.
MessageIcon PanelIcon(QMessageBox::Icon shown) {
    switch (shown) {
        case QMessageBox::Critical: return MessageIcon::Stop;
        case QMessageBox::Warning: return MessageIcon::Exclamation;
        case QMessageBox::Information: return MessageIcon::Asterisk;
        default: ADD_FAILURE() << "a message box with an icon no panel call shows"; break;
    }
    // Reached only after the failure above, so that the function still returns a value.
    return MessageIcon::Stop;
}

}  // namespace

std::optional<ShownMessage> WindowSession::NextMessage() {
    if (modals->messages.empty()) return std::nullopt;
    // Copied, not referenced, because pop_front destroys the element.
    const SeenMessage seen = modals->messages.front();
    modals->messages.pop_front();
    return ShownMessage{seen.caption, seen.text, PanelIcon(seen.icon)};
}

void WindowSession::ExpectDone() {
    // The window goes first, while the answerer still exists, so a box recorded during its
    // destruction is reported by the loop below.
    keypad.reset();
    for (const SeenMessage& m : modals->messages) {
        ADD_FAILURE() << "message box not checked: \"" << m.caption << "\": \"" << m.text << "\"";
    }
    for (const std::string& d : modals->unexpected) ADD_FAILURE() << "unanswered dialog: " << d;
    modals.reset();
}

std::unique_ptr<SessionBacking> NewSession() {
    return std::make_unique<WindowSession>();
}

bool SessionRunsEveryRow() {
    // Makes SessionRows pick three rows of a longer table: of ten rows, those at index 0, 5 and 9.
    return false;
}

std::unique_ptr<SessionBacking> CalculatorTest::OpenSession() {
    auto session = std::make_unique<WindowSession>();
    // The base class owns the session. These pointers are set anew at each Restart and dangle once
    // the session is closed.
    window_ = session.get();
    keypad = session->keypad.get();
    modals = session->modals.get();
    return session;
}

QWidget* ControlOf(QWidget* dialog, int id) {
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // A missing property converts to 0, so without isValid an id of 0 would match widgets that
        // carry no id.
        if (w->property("controlId").isValid() && w->property("controlId").toInt() == id) return w;
    }
    return nullptr;
}

void ClickControl(QWidget* dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(ControlOf(dialog, id));
    ASSERT_NE(button, nullptr) << "no button " << id;
    button->click();
    // A dialog's button is clicked inside the key that opened it, which goes on after it.
    if (!dialog->isModal()) WaitForKeyInHand();
}

void WaitForKeyInHand() {
    EXPECT_TRUE(WaitUntil([] { return !KeyInHand(); }, 60000)) << "the key never ended";
}

void SetEditText(QWidget* dialog, int id, const std::string& text) {
    auto* edit = qobject_cast<QLineEdit*>(ControlOf(dialog, id));
    ASSERT_NE(edit, nullptr) << "no edit field " << id;
    edit->setText(QString::fromStdString(text));
}
