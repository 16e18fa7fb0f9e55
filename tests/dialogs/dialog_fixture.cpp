/*
 * Runs the answers to real dialogs and keeps track of which window owns each message box. While a
 * test runs, an event filter on the whole application notes the owner's title as a box is shown,
 * and ExpectBox later compares these titles, oldest first, with the messages kept by modals.
 * Answers are queued before the key that opens the dialog, and one that leaves its dialog open
 * fails the test instead of hanging it.
 */
#include "tests/dialogs/dialog_fixture.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "tests/support/wait_until.h"

class DialogTest::OwnerRecorder : public QObject {
  public:
    explicit OwnerRecorder(std::deque<std::string>* owners) : owners_(owners) {
        qApp->installEventFilter(this);
    }
    ~OwnerRecorder() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            // The title is read now, as the box may be gone when the test looks.
            QWidget* owner = box->parentWidget();
            owners_->push_back(owner != nullptr ? owner->window()->windowTitle().toStdString()
                                                : "(none)");
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::deque<std::string>* owners_;
};

// Defined here because unique_ptr needs the complete OwnerRecorder to destroy it.
DialogTest::DialogTest() = default;
DialogTest::~DialogTest() = default;

void DialogTest::SetUp() {
    CalculatorTest::SetUp();
    recorder_ = std::make_unique<OwnerRecorder>(&owners);
}

void DialogTest::TearDown() {
    // Removed first, so that boxes shown during the base tear-down are not recorded.
    recorder_.reset();
    CalculatorTest::TearDown();
}

void DialogTest::AnswerWith(std::function<void(QDialog*)> answer) {
    modals->Answer([answer](QDialog* d) {
        EXPECT_TRUE(WaitUntilActive(d)) << d->windowTitle().toStdString();
        // Becomes null if the answer gets the dialog deleted, so the check below never touches a
        // dead object.
        QPointer<QDialog> guarded(d);
        answer(d);
        if (guarded && guarded->isVisible()) {  // never leave the test waiting on it
            ADD_FAILURE() << "the answer left \"" << d->windowTitle().toStdString() << "\" open";
            guarded->reject();
        }
    });
}

void DialogTest::AnswerClicks(std::vector<int> ids) {
    AnswerWith([ids](QDialog* d) {
        for (int id : ids) ClickControl(d, id);
    });
}

void DialogTest::ExpectBox(const std::string& caption, const std::string& text,
                           QMessageBox::Icon icon, const std::string& owner) {
    ASSERT_FALSE(modals->messages.empty()) << "no message box \"" << caption << "\" shown";
    ASSERT_FALSE(owners.empty());
    EXPECT_EQ(modals->messages.front().icon, icon) << caption;
    EXPECT_EQ(owners.front(), owner) << caption;
    // One owner is dropped per call, so boxes must be checked in the order they appeared.
    owners.pop_front();
    ExpectMessage(caption, text);
}

bool IsChecked(QDialog* dialog, int id) {
    auto* radio = qobject_cast<QRadioButton*>(ControlOf(dialog, id));
    return radio != nullptr && radio->isChecked();
}

std::string EditText(QDialog* dialog, int id) {
    auto* edit = qobject_cast<QLineEdit*>(ControlOf(dialog, id));
    return edit != nullptr ? edit->text().toStdString() : "(no edit field)";
}

void TypeKey(QDialog* dialog, Qt::Key key) {
    // Focus may be nowhere or in another window; the key then goes to the dialog itself.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr && focus->window() == dialog ? focus : dialog, key);
}
