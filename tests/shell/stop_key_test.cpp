// The stop keys end a macro run before its next key, typed on the keypad between the run's
// slices or in a dialog or box the run opened, which is cancelled first; a run not stopped and
// a stop key with no run change nothing.

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "core/terms/keys.h"
#include "resources/window_ids.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/wait_until.h"

namespace {

// X11 and Wayland tell Ctrl+Break as no Qt key, with the key symbol Break; another window
// system may tell it as Ctrl with Pause.
struct StopKey {
    const char* name;
    Qt::Key key;
    quint32 keysym;
};

const StopKey StopKeys[] = {
    {"CtrlBreak", Qt::Key_unknown, 0xff6b},
    {"CtrlPause", Qt::Key_Pause, 0xff13},
    {"CtrlB", Qt::Key_B, 0x62},
};

class StopKeyTest : public KeypadTest, public ::testing::WithParamInterface<StopKey> {
  protected:
    void Load(const std::string& macro) {
        ASSERT_TRUE(folder.isValid());
        const std::string path = folder.filePath("run.abk").toStdString();
        std::ofstream(path, std::ios::binary) << macro;
        FileName = path;
        calc->Loaded = 1;
    }

    void TypeStop(QWidget* where) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, GetParam().key, Qt::ControlModifier, 0, GetParam().keysym, 0);
            QApplication::sendEvent(where, &key);
        }
    }

    QTemporaryDir folder;
};

// The Store dialog of line 3 is open when the key comes: the dialog is cancelled, nothing after
// it runs, and the stack holds the two lines before.
TEST_P(StopKeyTest, CancelsTheRunsDialogAndEndsTheRun) {
    Load("1\n2\nS\n7\n8\n");
    modals->Answer([this](QDialog* store) { TypeStop(store); });
    ClickControl(Top(), KeyCode::Run);
    EXPECT_TRUE(modals->answers.empty()) << "the Store dialog opened";
    EXPECT_FALSE(calc->MacroRunning());
    EXPECT_EQ(Display(), "Stopped at line 3") << "its ENTER was still to come";
    EXPECT_EQ(stack.X, 2);
    EXPECT_EQ(stack.Y, 2) << "the ENTER of line 2 ran, and no more";
    EXPECT_EQ(stack.Z, 1);
    EXPECT_EQ(stack.T, 0);
    ExpectNoMessage();
}

// A box of the run (a bad logarithm, on every line) is closed and no later one opens.
TEST_P(StopKeyTest, ClosesTheRunsBoxAndNoOtherOpens) {
    std::string macro;
    for (int i = 0; i < 40; ++i) macro += "0\\l\n";
    Load(macro);
    int boxes = 0;
    modals->AnswerBoxes([&](QMessageBox* box) {
        if (++boxes == 3) {
            TypeStop(box);
        } else {
            box->accept();
        }
    });
    ClickControl(Top(), KeyCode::Run);
    EXPECT_EQ(boxes, 3);
    EXPECT_EQ(Display(), "Stopped at line 3");
    TakeMessages();
}

// Between slices the key is typed on the keypad; the run ends at once, before the file's end.
TEST_P(StopKeyTest, EndsARunTypedOnTheKeypad) {
    std::string macro;
    for (int i = 0; i < 200000; ++i) macro += "1+\n";
    Load(macro);
    Button(KeyCode::Run)->click();
    ASSERT_TRUE(calc->MacroRunning());
    ASSERT_TRUE(WaitUntil([] { return stack.X > 0; })) << "no slice of the run came";
    TypeStop(Client());
    WaitForKeyInHand();
    ASSERT_EQ(Display().rfind("Stopped at line ", 0), 0u) << Display();
    const long line = std::stol(Display().substr(16));
    EXPECT_LT(line, 200000);
    EXPECT_TRUE(stack.X == line - 1 || stack.X == line)
        << "each line before the stop added 1, the line stopped in at most 1: X " << stack.X
        << " at line " << line;
}

// With no run the stop keys are no key of the keypad.
TEST_P(StopKeyTest, DoesNothingWithoutARun) {
    Type("12");
    TypeStop(Client());
    EXPECT_EQ(Display(), "12");
    EXPECT_EQ(calc->LastKey, OFF);
}

INSTANTIATE_TEST_SUITE_P(Keys, StopKeyTest, ::testing::ValuesIn(StopKeys),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
