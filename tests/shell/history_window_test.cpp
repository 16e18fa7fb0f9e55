// Undo and Redo on the keypad window: the Data menu's items greyed and enabled as there is
// something to do, Ctrl+Z and Ctrl+Y, the Stack window following; and the Tape window: its
// lines, greyed when undone, copied and saved.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/keys.h"
#include "history/tape_macro.h"
#include "resources/window_ids.h"
#include "shell/tape_window.h"
#include "tests/shell/shell_fixture.h"

namespace {

class HistoryWindowTest : public KeypadTest {
  protected:
    QAction* Item(const char* text) { return MenuAction(Top(), text); }
    QAction* UndoItem() { return Item("&Undo\tCtrl+Z"); }
    QAction* RedoItem() { return Item("&Redo\tCtrl+Y"); }
    void TypeKeys(const std::string& keys) {
        for (char k : keys) keypad->Window()->Command(static_cast<unsigned char>(k));
    }

    TTapeWindow* OpenTape() {
        Item("&Tape...")->trigger();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowTitle() == "Abacord Tape") return dynamic_cast<TTapeWindow*>(w);
        }
        return nullptr;
    }

    static QStringList LinesOf(const TTapeWindow* tape) {
        QStringList lines;
        for (int i = 0; i < tape->Lines()->count(); ++i) {
            lines << tape->Lines()->item(i)->text().simplified();
        }
        return lines;
    }

    static std::string Read(const QString& path) {
        std::ifstream file(path.toStdString(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(HistoryWindowTest, UndoAndRedoAreGreyedUntilThereIsSomethingToDo) {
    ASSERT_NE(UndoItem(), nullptr);
    ASSERT_NE(RedoItem(), nullptr);
    EXPECT_FALSE(UndoItem()->isEnabled());
    EXPECT_FALSE(RedoItem()->isEnabled());

    TypeKeys("7");
    EXPECT_TRUE(UndoItem()->isEnabled());
    EXPECT_FALSE(RedoItem()->isEnabled());

    UndoItem()->trigger();
    EXPECT_EQ(Display(), "0.0000");
    EXPECT_FALSE(UndoItem()->isEnabled());
    EXPECT_TRUE(RedoItem()->isEnabled());

    RedoItem()->trigger();
    EXPECT_EQ(Display(), "7");
    EXPECT_TRUE(UndoItem()->isEnabled());
    EXPECT_FALSE(RedoItem()->isEnabled());
}

TEST_F(HistoryWindowTest, CtrlZAndCtrlYTakeBackAndBringBackAKeyTyped) {
    Activate();
    KeyClick(Client(), Qt::Key_3, {}, "3");
    KeyClick(Client(), Qt::Key_Return, {}, "\r");
    KeyClick(Client(), Qt::Key_4, {}, "4");
    KeyClick(Client(), Qt::Key_Plus, {}, "+");
    ASSERT_EQ(Display(), "7.0000");
    QTest::keyClick(Top(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Display(), "4");
    EXPECT_EQ(stack.Y, 3);
    QTest::keyClick(Top(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Display(), "7.0000");
}

// The main row's "+" is Shift and "=" on a US keyboard: the Shift key arms SHIFT as it goes
// down, and the operator's closing steps cancel it. Undone, the two are one step.
TEST_F(HistoryWindowTest, AnOperatorTypedWithShiftIsOneStepWithTheShiftKey) {
    Activate();
    KeyClick(Client(), Qt::Key_1, {}, "1");
    KeyClick(Client(), Qt::Key_Return, {}, "\r");
    KeyClick(Client(), Qt::Key_0, {}, "0");
    KeyClick(Client(), Qt::Key_Period, {}, ".");
    KeyClick(Client(), Qt::Key_5, {}, "5");
    KeyClick(Client(), Qt::Key_Plus, Qt::ShiftModifier, "+");
    WaitForKeyInHand();
    ASSERT_EQ(Display(), "1.5000");
    QTest::keyClick(Top(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Display(), "0.5");
    EXPECT_EQ(Text(IndicatorControl(Indicator::Shift)), " ");
    KeyClick(Client(), Qt::Key_Delete);  // sin
    WaitForKeyInHand();
    EXPECT_EQ(Display(), "0.0087") << "the sine, not the arc sine";

    // A button clicked with the Shift key held is one step with it too, by the Data menu.
    QTest::keyPress(Client(), Qt::Key_Shift);
    WaitForKeyInHand();
    ASSERT_EQ(Text(IndicatorControl(Indicator::Shift)), "SHIFT");
    QTest::mouseClick(Button(KeyCode::Log), Qt::LeftButton, Qt::ShiftModifier);
    QTest::keyRelease(Client(), Qt::Key_Shift);
    WaitForKeyInHand();
    ASSERT_EQ(Display(), "1.0203") << "10 to the power X";
    UndoItem()->trigger();
    EXPECT_EQ(Display(), "0.0087");
    EXPECT_EQ(Text(IndicatorControl(Indicator::Shift)), " ");
}

// The Copy changes nothing: the undo after it takes back the key before it.
TEST_F(HistoryWindowTest, CtrlCThenCtrlZTakesBackTheKeyBeforeTheCopy) {
    Activate();
    TypeKeys("3\r4+");
    WaitForKeyInHand();
    QTest::keyClick(Top(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "7.0000");
    QTest::keyClick(Top(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Display(), "4");
}

TEST_F(HistoryWindowTest, AClickedButtonAndAMenuCommandAreActionsAndTheIndicatorsFollow) {
    ClickControl(Top(), KeyCode::Five);
    QApplication::clipboard()->setText("2.5");
    Item("&Paste from Clipboard\tCtrl+V")->trigger();
    ASSERT_EQ(Display(), "2.5000");
    EXPECT_EQ(keypad->history.tape().Actions().back().text, "Paste from Clipboard")
        << "a command is named on the tape as its menu item";
    TypeKeys({static_cast<char>(KeyCode::Shift)});
    ASSERT_EQ(Text(IndicatorControl(Indicator::Shift)), "SHIFT");
    UndoItem()->trigger();
    EXPECT_EQ(Text(IndicatorControl(Indicator::Shift)), " ");
    UndoItem()->trigger();
    EXPECT_EQ(Display(), "5") << "the paste taken back leaves the number typed";
    UndoItem()->trigger();
    EXPECT_EQ(Display(), "0.0000");
}

TEST_F(HistoryWindowTest, TheTapeShowsEachActionAndGreysWhatIsUndone) {
    TypeKeys("12.5\r4*");
    TTapeWindow* tape = OpenTape();
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->Lines()->accessibleName(), "Tape");
    EXPECT_EQ(LinesOf(tape), QStringList({"12.5 12.5", "ENTER 12.5000", "4 4", "* 50.0000"}));

    TypeKeys({static_cast<char>(KeyCode::SquareRoot)});
    EXPECT_EQ(LinesOf(tape).back(), "sqrt 7.0711") << "the tape follows at once";
    UndoItem()->trigger();
    const QListWidgetItem* last = tape->Lines()->item(tape->Lines()->count() - 1);
    EXPECT_FALSE(last->flags() & Qt::ItemIsEnabled) << "an undone line is greyed";
    RedoItem()->trigger();
    EXPECT_TRUE(last->flags() & Qt::ItemIsEnabled);

    // A screen reader walks the list: one item for each line, named by its text.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(tape->Lines());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 5);
    EXPECT_EQ(list->child(1)->text(QAccessible::Name).simplified(), "ENTER 12.5000");
}

TEST_F(HistoryWindowTest, CtrlZAndCtrlYWorkInTheTapeWindowToo) {
    TypeKeys("8\r");
    TTapeWindow* tape = OpenTape();
    ASSERT_NE(tape, nullptr);
    tape->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tape));
    QTest::keyClick(tape->Lines(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Display(), "8");
    QTest::keyClick(tape->Lines(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Display(), "8.0000");
}

TEST_F(HistoryWindowTest, TheTapeCopiesItsSelectedLinesAndSavesThem) {
    TypeKeys("2\r3+");
    TTapeWindow* tape = OpenTape();
    ASSERT_NE(tape, nullptr);
    tape->Lines()->item(1)->setSelected(true);
    tape->Lines()->item(3)->setSelected(true);
    tape->CopySelectedLines();
    EXPECT_EQ(QApplication::clipboard()->text().simplified(), "ENTER 2.0000 + 5.0000");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string reason;
    ASSERT_TRUE(tape->SaveAsText(dir.filePath("tape.txt").toStdString(), reason)) << reason;
    EXPECT_EQ(QString::fromStdString(Read(dir.filePath("tape.txt"))).simplified(),
              "2 2 ENTER 2.0000 3 3 + 5.0000");

    tape->Lines()->clearSelection();
    TapeMacro macro;
    ASSERT_TRUE(tape->SaveAsMacro(dir.filePath("tape.abk").toStdString(), macro, reason));
    EXPECT_EQ(Read(dir.filePath("tape.abk")), "2\n3+");
    tape->Lines()->item(2)->setSelected(true);
    ASSERT_TRUE(tape->SaveAsMacro(dir.filePath("from.abk").toStdString(), macro, reason));
    EXPECT_EQ(Read(dir.filePath("from.abk")), "3+") << "from the line picked";
    EXPECT_FALSE(tape->SaveAsText(dir.filePath("no/such/folder.txt").toStdString(), reason));
    EXPECT_FALSE(reason.empty());
}

TEST_F(HistoryWindowTest, TheStackWindowFollowsAnUndo) {
    TypeKeys("6\r");
    Item("Stack and &Registers...")->trigger();
    TypeKeys("9");
    UndoItem()->trigger();
    UndoItem()->trigger();
    EXPECT_EQ(Display(), "6");
    EXPECT_EQ(stack.Y, 0);
}

}  // namespace
