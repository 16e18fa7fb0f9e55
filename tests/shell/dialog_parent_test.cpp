// Each dialog and message box the keypad opens is a window that names the keypad as its
// parent, so that the window system (a Wayland compositor above all, where a program cannot
// place its own windows) puts it over the keypad.

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "core/terms/keys.h"
#include "platform/window_objects.h"
#include "tests/support/calculator_fixture.h"
#include "tests/support/wait_until.h"

namespace {

// The parent window each dialog names when it is shown.
class ParentRecorder : public QObject {
  public:
    ParentRecorder() { qApp->installEventFilter(this); }
    ~ParentRecorder() override { qApp->removeEventFilter(this); }
    std::vector<QWindow*> parents;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog != nullptr) {
            parents.push_back(dialog->windowHandle() ? dialog->windowHandle()->transientParent()
                                                     : nullptr);
        }
        return QObject::eventFilter(watched, event);
    }
};

struct OpeningCase {
    const char* name;
    int key;
    bool messageBox;  // else a dialog, cancelled
};

void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.name;
}

class OpensOverTheKeypad : public CalculatorTest,
                           public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpensOverTheKeypad, NamingItAsParent) {
    keypad->Show();
    QWidget* top = keypad->Window()->top;
    ASSERT_TRUE(WaitUntilExposed(top));
    ParentRecorder recorder;
    if (!GetParam().messageBox) modals->Answer([](QDialog* dialog) { dialog->reject(); });
    Press({GetParam().key});
    ASSERT_FALSE(recorder.parents.empty()) << "nothing opened";
    for (QWindow* parent : recorder.parents) EXPECT_EQ(parent, top->windowHandle());
    modals->messages.clear();
}

INSTANTIATE_TEST_SUITE_P(Keys, OpensOverTheKeypad,
                         ::testing::Values(OpeningCase{"About", KeyCode::About, false},
                                           OpeningCase{"Preferences", KeyCode::Preferences, false},
                                           OpeningCase{"Store", KeyCode::Store, false},
                                           OpeningCase{"Recall", KeyCode::Recall, false},
                                           OpeningCase{"exponent", KeyCode::Eex, false},
                                           OpeningCase{"Load", KeyCode::Load, false},
                                           OpeningCase{"ln of zero, a message box", KeyCode::Ln,
                                                       true}));

}  // namespace
