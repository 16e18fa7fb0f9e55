// Undo and Redo on the keypad window: the Data menu's items greyed and enabled as there is
// something to do, Ctrl+Z and Ctrl+Y, the Stack window following; and the Tape window: its
// lines, greyed when undone, copied and saved.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "core/history/tape_macro.h"
#include "core/terms/keys.h"
#include "resources/window_ids.h"
#include "shell/tape_window.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/wait_until.h"

namespace {

// The content of a file, or of a file that is missing.
std::string Read(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void Write(const QString& path, const std::string& text) {
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool WriteTo(const char* file, const std::string& text) {
    const int fd = open(file, O_WRONLY);
    if (fd < 0) return false;
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return written;
}

// A device of two pages mounted on the folder, seen by this process alone: a tmpfs in a
// mount namespace of its own (in a user namespace of its own where the test is not root).
// False where the system lets the test mount none.
bool MountSmallDevice(const QString& folder) {
    if (unshare(CLONE_NEWNS) != 0) {
        const std::string uid = std::to_string(getuid()), gid = std::to_string(getgid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteTo("/proc/self/setgroups", "deny") ||
            !WriteTo("/proc/self/uid_map", "0 " + uid + " 1") ||
            !WriteTo("/proc/self/gid_map", "0 " + gid + " 1")) {
            return false;
        }
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, "size=8k") == 0;
}

// Files no bigger than this can be written while it lasts: a write beyond fails (EFBIG).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        ignored_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of the process
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, ignored_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before_{};
    void (*ignored_)(int) = nullptr;
};

class HistoryWindowTest : public KeypadTest {
  protected:
    QAction* Item(const char* text) { return MenuAction(Top(), text); }
    QAction* UndoItem() { return Item("&Undo\tCtrl+Z"); }
    QAction* RedoItem() { return Item("&Redo\tCtrl+Y"); }
    void TypeKeys(const std::string& keys) {
        // Codes such as KeyCode::SquareRoot arrive here as a char. Going through unsigned char
        // gives 0 to 255 where char is signed, so a code must fit in one byte to be sent this way.
        for (char k : keys) keypad->Window()->Command(static_cast<unsigned char>(k));
    }

    TTapeWindow* OpenTape() {
        Item("&Tape...")->trigger();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // A window with this title but of another type gives null, as does finding no such
            // window, so callers assert on the result.
            if (w->windowTitle() == "Abacord Tape") return dynamic_cast<TTapeWindow*>(w);
        }
        return nullptr;
    }

    static QStringList LinesOf(const TTapeWindow* tape) {
        QStringList lines;
        for (int i = 0; i < tape->Lines()->count(); ++i) {
            // simplified() trims the line and turns each run of white space into one space, so the
            // padding between key and result does not matter to the comparisons.
            lines << tape->Lines()->item(i)->text().simplified();
        }
        return lines;
    }

    // Saves as text and as a macro over the old files and to new names: each save fails and
    // says so, the old files stay byte for byte, and no part of a new file is left.
    void ExpectFailedSavesLeaveTheFolderAsItWas(const QString& folder, const char* reason) {
        TypeKeys("123456789\r123456789\r123456789");
        TTapeWindow* tape = OpenTape();
        ASSERT_NE(tape, nullptr);
        const QStringList files = FilesIn(folder);
        std::string why;
        TapeMacro macro;
        EXPECT_FALSE(tape->SaveAsText(QDir(folder).filePath("tape.txt").toStdString(), why));
        EXPECT_NE(why.find(reason), std::string::npos) << why;
        EXPECT_TRUE(tape->SaveOutcome().startsWith("Not saved: "))
            << tape->SaveOutcome().toStdString();
        EXPECT_FALSE(
            tape->SaveAsMacro(QDir(folder).filePath("tape.abk").toStdString(), macro, why));
        EXPECT_FALSE(tape->SaveAsText(QDir(folder).filePath("new.txt").toStdString(), why));
        EXPECT_FALSE(tape->SaveAsMacro(QDir(folder).filePath("new.abk").toStdString(), macro, why));
        EXPECT_EQ(FilesIn(folder), files);
        EXPECT_EQ(Read(QDir(folder).filePath("tape.txt")), OldText);
        EXPECT_EQ(Read(QDir(folder).filePath("tape.abk")), OldMacro);
    }

    static constexpr char OldText[] = "1 1\nENTER 1.0000\n";
    static constexpr char OldMacro[] = "1\n";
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
    // The number comes back as it was being typed, "4" and not "4.0000", with the 3 again in Y.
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
    // SHIFT is an action of its own. The history now holds the 5, the paste and SHIFT, and the
    // three undos below take them back in reverse order.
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
    const QColor grey = tape->Lines()->palette().color(QPalette::Disabled, QPalette::Text);
    EXPECT_EQ(last->foreground().color(), grey) << "an undone line is greyed";
    EXPECT_TRUE(last->flags() & Qt::ItemIsEnabled) << "and can still be reached";
    EXPECT_FALSE(last->flags() & Qt::ItemIsSelectable) << "but not copied nor saved from";

    // A screen reader walks the list: one item for each line, named by its text, an undone
    // one as undone.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(tape->Lines());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 5);
    EXPECT_EQ(list->child(1)->text(QAccessible::Name).simplified(), "ENTER 12.5000");
    EXPECT_EQ(list->child(4)->text(QAccessible::Name).simplified(), "sqrt 7.0711, undone");
    RedoItem()->trigger();
    EXPECT_NE(last->foreground().color(), grey);
    EXPECT_EQ(list->child(4)->text(QAccessible::Name).simplified(), "sqrt 7.0711");
}

// The keys any list takes move through the lines, undone ones too; the calculator's other keys
// typed there still reach the keypad.
TEST_F(HistoryWindowTest, TheTapesLinesAreReadFromTheKeyboard) {
    TypeKeys("12.5\r4*");
    UndoItem()->trigger();
    TTapeWindow* tape = OpenTape();
    ASSERT_NE(tape, nullptr);
    ASSERT_TRUE(WaitUntilActive(tape));
    QListWidget* lines = tape->Lines();
    const auto lineAfter = [&](Qt::Key key) {
        KeyClick(lines, key, {}, "");
        return lines->currentRow();
    };
    EXPECT_EQ(lineAfter(Qt::Key_Home), 0);
    EXPECT_EQ(lineAfter(Qt::Key_Down), 1);
    EXPECT_EQ(lineAfter(Qt::Key_End), 3) << "the undone line";
    EXPECT_EQ(lineAfter(Qt::Key_Up), 2);
    EXPECT_EQ(lineAfter(Qt::Key_PageUp), 0);
    EXPECT_EQ(lineAfter(Qt::Key_Up), 0) << "nowhere above the first, and not to the keypad";
    EXPECT_EQ(lineAfter(Qt::Key_PageDown), 3);
    EXPECT_EQ(Display(), "4") << "none of them reached the keypad";

    KeyClick(lines, Qt::Key_2, {}, "2");
    KeyClick(lines, Qt::Key_Plus, Qt::KeypadModifier, "+");
    WaitForKeyInHand();
    EXPECT_EQ(Display(), "54.5000");
    EXPECT_EQ(LinesOf(tape).back(), "+ 54.5000");
}

TEST_F(HistoryWindowTest, CtrlZAndCtrlYWorkInTheTapeWindowToo) {
    TypeKeys("8\r");
    TTapeWindow* tape = OpenTape();
    ASSERT_NE(tape, nullptr);
    tape->activateWindow();
    ASSERT_TRUE(WaitUntilActive(tape));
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

    // Over a file that is there, the whole of it is replaced, and the window says so.
    Write(dir.filePath("tape.abk"), std::string(100, 'x'));
    tape->Lines()->clearSelection();
    ASSERT_TRUE(tape->SaveAsMacro(dir.filePath("tape.abk").toStdString(), macro, reason));
    EXPECT_EQ(Read(dir.filePath("tape.abk")), "2\n3+");
    EXPECT_EQ(tape->SaveOutcome(), "Saved to " + dir.filePath("tape.abk"));
    EXPECT_EQ(FilesIn(dir.path()), QStringList({"from.abk", "tape.abk", "tape.txt"}));
}

// The device fills up: the old files and nothing else, as they were.
TEST_F(HistoryWindowTest, ASaveOntoAFullDeviceLeavesTheOldFilesAsTheyWere) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (!MountSmallDevice(dir.path())) GTEST_SKIP() << "the system lets the test mount no tmpfs";
    // A page each: the device is full.
    Write(dir.filePath("tape.txt"), OldText);
    Write(dir.filePath("tape.abk"), OldMacro);
    ExpectFailedSavesLeaveTheFolderAsItWas(dir.path(), "No space left on device");
    umount2(dir.path().toLocal8Bit().constData(), MNT_DETACH);
}

// The same where no device can be mounted: the write fails beyond a file size limit.
TEST_F(HistoryWindowTest, ASaveThatFailsAtTheWriteLeavesTheOldFilesAsTheyWere) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write(dir.filePath("tape.txt"), OldText);
    Write(dir.filePath("tape.abk"), OldMacro);
    const FileSizeLimit limit(sizeof OldText);
    ExpectFailedSavesLeaveTheFolderAsItWas(dir.path(), "File too large");
}

TEST_F(HistoryWindowTest, TheStackWindowFollowsAnUndo) {
    TypeKeys("6\r");
    Item("Stack and &Registers...")->trigger();
    TypeKeys("9");
    UndoItem()->trigger();
    UndoItem()->trigger();
    EXPECT_EQ(Display(), "6");
    // Y back at 0 shows that the second undo took back the ENTER and not just the 9.
    EXPECT_EQ(stack.Y, 0);
}

}  // namespace
