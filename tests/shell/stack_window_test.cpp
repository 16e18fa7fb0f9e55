// The stack window: it shows the stack, the registers and the sums as they are after every
// change, copies a row, passes keys to the keypad, and changes nothing by being open.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/display/display_text.h"
#include "core/display/full_text.h"
#include "core/terms/keys.h"
#include "resources/window_ids.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/wait_until.h"

namespace {

// One table row as text: the name cell, the value cell, and the value cell's tooltip, which holds
// the full value.
struct Row {
    std::string name, shown, full;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << r.name << " \"" << r.shown << "\" (" << r.full << ")";
}

// For the stack levels, which are long double. The cell text is made from the value narrowed to
// double, while the full text keeps the extended digits.
Row RowOf(const std::string& name, long double value) {
    return {name, FormatDisplayText(static_cast<double>(value), DisplayMode, FIX).text,
            FullValueText(value)};
}

// For registers, sums and the fitted line, which are double and go to FullValueText without being
// widened. With both overloads present an integer argument would be ambiguous, so callers cast it
// first.
Row RowOf(const std::string& name, double value) {
    return {name, FormatDisplayText(value, DisplayMode, FIX).text, FullValueText(value)};
}

// Every row the window must show for the calculator as it stands, top to bottom.
std::vector<Row> ExpectedRows(const TAbacord& calc) {
    std::vector<Row> rows = {RowOf("S", stack.S), RowOf("T", stack.T), RowOf("Z", stack.Z),
                             RowOf("Y", stack.Y), RowOf("X", stack.X)};
    // While a number is being typed, the X row holds the typed characters both as cell and as
    // tooltip: 12.5 stays "12.5" and does not become "12.5000".
    if (calc.LastKey == OFF) rows.back() = {"X", calc.Number, calc.Number};
    for (int r = 0; r < 20; ++r) {
        // Names are padded to two digits, R00 to R19, to match the window's.
        rows.push_back(RowOf((r < 10 ? "R0" : "R") + std::to_string(r), Reg[r]));
    }
    // The count is shown in the display format like the other rows, so 1 reads "1.0000", but its
    // full text is the whole number "1".
    Row count = RowOf("n", static_cast<double>(calc.sumcount));
    count.full = std::to_string(calc.sumcount);
    rows.push_back(count);
    for (const auto& [name, value] :
         {std::pair{"Σx", calc.sumx}, std::pair{"Σx²", calc.sumx2}, std::pair{"Σy", calc.sumy},
          std::pair{"Σy²", calc.sumy2}, std::pair{"Σxy", calc.sumxy}}) {
        rows.push_back(RowOf(name, value));
    }
    // With no line all three rows are blank but still present, so the number of rows stays the
    // same. The correlation can also be missing by itself while slope and intercept exist.
    const std::optional<FittedLine> line = calc.Line();
    rows.push_back(line ? RowOf("Slope", line->slope) : Row{"Slope", "", ""});
    rows.push_back(line ? RowOf("Intercept", line->intercept) : Row{"Intercept", "", ""});
    rows.push_back(line && line->r ? RowOf("Correlation r", *line->r)
                                   : Row{"Correlation r", "", ""});
    return rows;
}

// Everything a key can change, and what the display shows.
struct Snapshot {
    // The default comparison is exact, so even a change in the last bit of a value counts as a
    // difference.
    long double x, y, z, t, s;
    std::vector<double> registers;
    std::vector<double> sums;
    int64_t count;
    std::string number, display;
    // The state between keys: a half-typed number, an armed SHIFT or HYP and the display format,
    // which the stack and the sums alone would not reveal.
    int lastKey, negative, isOperator, shf, hyp, fix, displayMode, holdDisplayMode;
    bool operator==(const Snapshot&) const = default;
};

class StackWindowTest : public KeypadTest {
  protected:
    void Open() { MenuAction(Top(), "Stack and &Registers...")->trigger(); }

    // Returns every match so that a test can notice a second window. Qt's list includes hidden
    // windows too, so being found does not mean being visible.
    static std::vector<QWidget*> StackWindows() {
        std::vector<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowTitle() == "Abacord Stack") found.push_back(w);
        }
        return found;
    }
    static QWidget* StackWindow() {
        const std::vector<QWidget*> found = StackWindows();
        return found.empty() ? nullptr : found.front();
    }
    static QTableWidget* Table() {
        QWidget* window = StackWindow();
        return window != nullptr ? window->findChild<QTableWidget*>() : nullptr;
    }

    // Gives an empty list when there is no window or table, so a comparison fails with a readable
    // difference instead of a crash.
    static std::vector<Row> Rows() {
        std::vector<Row> rows;
        QTableWidget* table = Table();
        for (int r = 0; table != nullptr && r < table->rowCount(); ++r) {
            rows.push_back({table->item(r, 0)->text().toStdString(),
                            table->item(r, 1)->text().toStdString(),
                            table->item(r, 1)->toolTip().toStdString()});
        }
        return rows;
    }
    static int RowNamed(const std::string& name) {
        const std::vector<Row> rows = Rows();
        for (size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].name == name) return static_cast<int>(r);
        }
        return -1;
    }
    // A missing row comes back as a sentence naming it, which no expected value equals, so the
    // failure tells which row was wanted.
    static std::string Shown(const std::string& name) {
        const int r = RowNamed(name);
        return r >= 0 ? Rows()[static_cast<size_t>(r)].shown : "no row " + name;
    }

    void ExpectRowsShowTheCalculator() { EXPECT_EQ(Rows(), ExpectedRows(*calc)); }

    // The values are matched to the members of Snapshot by position; a new member needs its value
    // at the same place here. The registers are copied, so the snapshot does not follow later
    // changes.
    Snapshot Take() {
        return {stack.X,
                stack.Y,
                stack.Z,
                stack.T,
                stack.S,
                std::vector<double>(std::begin(Reg), std::end(Reg)),
                {calc->sumx, calc->sumx2, calc->sumy, calc->sumy2, calc->sumxy, calc->meanx,
                 calc->meany, calc->sdevnx, calc->sdevn1x, calc->sdevny, calc->sdevn1y},
                calc->sumcount,
                calc->Number,
                Display(),
                calc->LastKey,
                calc->Negative,
                calc->IsOperator,
                calc->shf,
                calc->hyp,
                FIX,
                DisplayMode,
                HoldDisplayMode};
    }

    void StoreInto(int reg) {
        // Queued before the key is pressed, since the Store dialog waits for its answer inside
        // that press.
        modals->Answer([reg](QDialog* d) {
            ClickControl(d, DialogControl::StoreRegister00 + reg);
            ClickControl(d, IDOK);
        });
        Press({KeyCode::Store});
    }

    void RunMacro(const std::string& content) {
        const std::string path = dir.filePath("macro.abk").toStdString();
        // The temporary stream is closed at the end of this statement, so the macro is complete on
        // disk before Run is pressed. Binary mode keeps each line end a single character.
        std::ofstream(path, std::ios::binary) << content;
        // The name and the loaded flag are set directly, without going through LoadMacro.
        FileName = path;
        calc->Loaded = 1;
        Press({KeyCode::Run});
    }

    // Opening it activates it; the window system answers from the event loop.
    void ExpectStackWindowActive() {
        ASSERT_TRUE(WaitUntil([] { return QApplication::activeWindow() == StackWindow(); }));
    }

    void SelectRow(const std::string& name) {
        const int row = RowNamed(name);
        ASSERT_GE(row, 0) << name;
        Table()->selectRow(row);
    }

    QTemporaryDir dir;
};

TEST_F(StackWindowTest, RowsShowTheStackRegistersAndSumsAfterEachKey) {
    Open();
    ASSERT_NE(Table(), nullptr);
    // 2 ENTER 3 + leaves 5 in X and also in Y. The summation then takes x as 5, which gives n 1,
    // Σx 5 and Σx² 25.
    Type("2\r3+");
    ExpectRowsShowTheCalculator();
    StoreInto(3);
    ExpectRowsShowTheCalculator();
    Press({KeyCode::SigmaPlus});
    ExpectRowsShowTheCalculator();

    EXPECT_EQ(Shown("X"), "5.0000");
    EXPECT_EQ(Shown("Y"), "5.0000");
    EXPECT_EQ(Shown("Z"), "0.0000");
    EXPECT_EQ(Shown("R03"), "5.0000");
    EXPECT_EQ(Shown("n"), "1.0000");
    EXPECT_EQ(Shown("Σx"), "5.0000");
    EXPECT_EQ(Shown("Σx²"), "25.0000");
    EXPECT_EQ(Rows().front().name, "S");
    EXPECT_EQ(Rows()[4].name, "X") << "X is the last of the stack levels";
    // 5 stack levels, 20 registers, 6 rows for n and the sums, and 3 for the line.
    EXPECT_EQ(Rows().size(), 34u);
}

// The line's rows stay in place, blank while there is no line: fewer than two pairs, or all x
// equal; r is blank while all y are equal.
TEST_F(StackWindowTest, LineRowsShowTheLineWhileThereIsOne) {
    Open();
    const auto line = [] {
        return std::vector<std::string>{Shown("Slope"), Shown("Intercept"), Shown("Correlation r")};
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(line(), Texts({"", "", ""}));
    // Rows count from 0: the 5 levels, 20 registers and 6 sums take 0 to 30.
    EXPECT_EQ(Rows()[31].name, "Slope") << "under the sums";
    // y is entered first and x last, so this is the pair x 1, y 2.1.
    Type("2.1\r1\r");
    Press({KeyCode::SigmaPlus});
    EXPECT_EQ(line(), Texts({"", "", ""})) << "one pair";
    for (const char* pair : {"3.9\r2\r", "6.2\r3\r", "7.8\r4\r"}) {
        Type(pair);
        Press({KeyCode::SigmaPlus});
    }
    // For x 1 to 4 the means are 2.5 and 5. The products of the deviations add up to 9.7 and the
    // squares of x to 5, so the slope is 9.7 / 5 = 1.94 and the intercept 5 - 1.94 * 2.5 = 0.15.
    EXPECT_EQ(line(), Texts({"1.9400", "0.1500", "0.9978"}));
    ExpectRowsShowTheCalculator();

    Press({KeyCode::Clear});
    // Both pairs have y 4, at x 1 and x 3. The line is level at 4, but without any spread in y
    // there is no correlation.
    for (const char* pair : {"4\r1\r", "4\r3\r"}) {
        Type(pair);
        Press({KeyCode::SigmaPlus});
    }
    EXPECT_EQ(line(), Texts({"0.0000", "4.0000", ""})) << "all y equal";
    // Entering the first pair again and pressing Σ- takes it out, so only x 3 is left and the line
    // goes.
    Type("4\r1\r");
    Press({KeyCode::SigmaMinus});
    EXPECT_EQ(line(), Texts({"", "", ""})) << "one pair left";
    ExpectRowsShowTheCalculator();

    // A blank row copies nothing.
    ExpectStackWindowActive();
    // A known text goes in first, because an empty clipboard could not show whether the blank row
    // had overwritten it.
    QGuiApplication::clipboard()->setText("kept");
    SelectRow("Slope");
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_F(StackWindowTest, ValuesFollowTheDisplayFormatAndXShowsTheTyping) {
    Open();
    Type("2\r3/");
    EXPECT_EQ(Shown("X"), "0.6667");
    // 19 digits, more than a double could hold, so the tooltip must come from the long double in
    // the stack and not from the narrowed display value.
    EXPECT_EQ(Rows()[4].full, "0.6666666666666666667") << "the tooltip holds the extended value";
    // Setting these globals does not itself redraw the rows; the key pressed next does.
    FIX = 2;
    DisplayMode = SCIENTIFIC;
    Press({KeyCode::Underscore});  // a key with no operation: only the closing steps
    // At two places 0.6667 becomes 0.67, which reads 6.70E-01; formatting the unrounded value
    // would give 6.67E-01.
    EXPECT_EQ(Shown("X"), "6.70E-01") << "rounded to two places first, as on the display";
    Type("12.5");
    EXPECT_EQ(Shown("X"), "12.5");
    EXPECT_EQ(Rows()[4].full, "12.5");
    EXPECT_EQ(Display(), "12.5");
    ExpectRowsShowTheCalculator();
}

TEST_F(StackWindowTest, MacroRunEndsWithTheRowsUpToDate) {
    Open();
    // The Store dialog opens inside the run.
    modals->Answer([](QDialog* d) {
        ClickControl(d, DialogControl::StoreRegister00 + 19);
        ClickControl(d, IDOK);
    });
    // 2 and 3 add up to 5, and \+ sums that with 5 in both X and Y, hence n 1 and Σxy 25. Then \S
    // opens the Store dialog with 7 in X, and the answer above puts it into register 19.
    RunMacro("2\n3+\n\\+\n7\\S\n");
    EXPECT_EQ(Reg[19], 7);
    EXPECT_EQ(Shown("R19"), "7.0000");
    EXPECT_EQ(Shown("n"), "1.0000");
    EXPECT_EQ(Shown("Σxy"), "25.0000");
    ExpectRowsShowTheCalculator();

    // Keys that come faster than a frame are shown together when the run ends.
    Press({KeyCode::Underscore});
    RunMacro("7\n8*\n");
    EXPECT_EQ(Shown("X"), "56.0000");
    ExpectRowsShowTheCalculator();
}

TEST_F(StackWindowTest, CopiedRowPastesBackAsTheSameX) {
    Open();
    ExpectStackWindowActive();
    // Written straight into the calculator, behind the window's back; the key pressed in the loop
    // brings the rows up to date before anything is copied.
    Reg[3] = 1234.5678;
    calc->sumx = 1e100;
    calc->sumcount = 3;
    struct Case {
        const char* row;
        long double value;
        const char* text;
    };
    const Case cases[] = {
        {"X", 5, "5"},
        {"R03", 1234.5678, "1234.5678"},
        {"T", static_cast<long double>(-2.5e-7), "-2.5e-07"},
        {"Σx", 1e100, "1e+100"},
        {"n", 3, "3"},
    };
    for (const Case& c : cases) {
        // Each paste replaces X, so the stack is set afresh for every case. The arguments run X,
        // Y, Z, T, S, which puts the small negative number in T.
        SetStack(5, 5, 0, static_cast<long double>(-2.5e-7), 0);
        Press({KeyCode::Underscore});
        SelectRow(c.row);
        QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.text) << c.row;
        keypad->Window()->Command(MenuCommand::PasteFromClipboard);
        // An exact comparison: the copied text must read back as the very same value, although it
        // is as short as "1234.5678".
        EXPECT_EQ(stack.X, c.value) << c.row;
    }
    ExpectNoMessage();

    // The context menu copies too.
    SelectRow("R03");
    // Cleared so that text left by the loop cannot pass for the menu's copy.
    QGuiApplication::clipboard()->clear();
    ASSERT_EQ(Table()->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(Table()->actions().size(), 1);
    QAction* copy = Table()->actions().front();
    EXPECT_EQ(copy->text(), "&Copy");
    EXPECT_EQ(copy->shortcut(), QKeySequence(QKeySequence::Copy));
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "1234.5678");
}

// Keys typed in the stack window take the keypad's road: the accelerator table, with the
// flash of their push buttons, into the same calculator; but the keys any list takes move
// through the rows.
TEST_F(StackWindowTest, KeysTypedInItActAsOnTheKeypad) {
    Open();
    ExpectStackWindowActive();
    QWidget* table = Table();
    KeyClick(table, Qt::Key_2, {}, "2");
    KeyClick(table, Qt::Key_Return, {}, "\r");
    KeyClick(table, Qt::Key_3, {}, "3");
    KeyClick(table, Qt::Key_Plus, Qt::KeypadModifier, "+");
    KeyClick(table, Qt::Key_4, {}, "4");
    KeyClick(table, Qt::Key_T, {}, "t");  // no key of the keypad, nor a row's name
    KeyClick(table, Qt::Key_Return, {}, "\r");
    ExpectStack(4, 4, 5, 0, 0);
    EXPECT_EQ(flashed,
              std::vector<int>({KeyCode::Two, KeyCode::Three, KeyCode::Add, KeyCode::Four}));
    EXPECT_EQ(Display(), "4.0000");
    EXPECT_TRUE(Table()->selectedItems().isEmpty());
    EXPECT_EQ(QApplication::activeWindow(), StackWindow()) << "typing goes on in the window";
    ExpectRowsShowTheCalculator();

    // Down, End, Home, Page Down and Up move through the rows (roll down, cos, log, tan and
    // eex on the keypad); Up on the first row goes nowhere, not to the keypad.
    const auto rowAfter = [&](Qt::Key key) {
        KeyClick(table, key, {}, "");
        const QList<QTableWidgetItem*> selected = Table()->selectedItems();
        return selected.isEmpty() ? -1 : selected.front()->row();
    };
    EXPECT_EQ(rowAfter(Qt::Key_Down), 1);
    EXPECT_EQ(rowAfter(Qt::Key_End), Table()->rowCount() - 1);
    EXPECT_EQ(rowAfter(Qt::Key_Home), 0);
    EXPECT_GT(rowAfter(Qt::Key_PageDown), 1);
    EXPECT_EQ(rowAfter(Qt::Key_Home), 0);
    EXPECT_EQ(rowAfter(Qt::Key_Up), 0);
    WaitForKeyInHand();
    ExpectStack(4, 4, 5, 0, 0);
    EXPECT_EQ(Display(), "4.0000");
    EXPECT_EQ(flashed.size(), 4u) << "no key reached the keypad";
}

// The keypad's desktop keys work here too, but for the copy key, which copies the row: Ctrl+Z
// takes back the key typed last, Ctrl+V pastes into the calculator.
TEST_F(StackWindowTest, UndoAndPasteKeysTypedInItActOnTheCalculator) {
    Open();
    ExpectStackWindowActive();
    KeyClick(Table(), Qt::Key_8, {}, "8");
    KeyClick(Table(), Qt::Key_Return, {}, "\r");
    QTest::keyClick(Table(), Qt::Key_Z, Qt::ControlModifier);
    // Undoing ENTER brings back the typing itself, so the display reads "8" and not "8.0000".
    EXPECT_EQ(Display(), "8");
    QGuiApplication::clipboard()->setText("42.5");
    QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Display(), "42.5000");

    SelectRow("X");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    // The copy takes the row's full value and not the display's "42.5000".
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "42.5");
}

// A key typed in the window may open a dialog or a message; the window has the keyboard again
// once it is closed.
TEST_F(StackWindowTest, KeyboardComesBackAfterADialogOrAMessage) {
    Open();
    ExpectStackWindowActive();
    Type("7");
    modals->Answer([](QDialog* d) {
        ClickControl(d, DialogControl::StoreRegister00 + 5);
        ClickControl(d, IDOK);
    });
    KeyClick(Table(), Qt::Key_S, {}, "s");
    EXPECT_EQ(Reg[5], 7);
    ExpectStackWindowActive();

    Type("0\r4-");
    KeyClick(Table(), Qt::Key_Insert, {}, "");  // square root
    ExpectMessage("ERROR", "Square root of negative number not allowed.");
    ExpectStackWindowActive();
}

TEST_F(StackWindowTest, OpeningAndClosingChangeNothing) {
    // The state is made uneven on purpose: a register, a result, sums, the unfinished number 12
    // and an armed SHIFT, so that a reset of any of them shows in the snapshot.
    Reg[7] = 3.25;
    Type("2\r3+");
    Press({KeyCode::SigmaPlus});
    Type("12");
    Press({KeyCode::Shift});  // SHIFT stays armed
    const Snapshot before = Take();

    Open();
    Open();
    EXPECT_EQ(StackWindows().size(), 1u) << "choosing it again brings the same window";
    EXPECT_TRUE(StackWindow()->isVisible());
    EXPECT_FALSE(StackWindow()->frameGeometry().intersects(Top()->frameGeometry()))
        << "it stands beside the keypad";
    EXPECT_EQ(Take(), before);
    StackWindow()->close();
    // Compared after closing as well, since closing could disturb the pending input just as
    // opening could.
    EXPECT_EQ(Take(), before);
    Open();
    EXPECT_TRUE(StackWindow()->isVisible());
    StackWindow()->close();
    EXPECT_EQ(Take(), before);

    Type("3\r");
    // The 3 joins the 12 typed before the window was opened; had the typing been ended in between,
    // X would be 3.
    EXPECT_EQ(stack.X, 123) << "the number being typed went on";
}

// On a screen too short for every row the window scrolls; its scroll bar never covers a value.
TEST_F(StackWindowTest, AWindowShorterThanItsRowsShowsEveryValueWhole) {
    Open();
    QWidget* window = StackWindow();
    window->resize(window->width(), window->height() / 2);
    ASSERT_TRUE(WaitUntil([] { return Table()->verticalScrollBar()->isVisible(); }));
    QTableWidget* table = Table();
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << "the columns fit across";
    const int valueRight = table->columnViewportPosition(1) + table->columnWidth(1);
    EXPECT_LE(valueRight, table->viewport()->width());
    const QFontMetrics metrics(table->font());
    for (int row = 0; row < table->rowCount(); ++row) {
        EXPECT_LE(metrics.horizontalAdvance(table->item(row, 1)->text()), table->columnWidth(1))
            << table->item(row, 0)->text().toStdString();
    }
}

// What a screen reader walks: a table of rows and columns, each cell named by its text.
TEST_F(StackWindowTest, ScreenReaderWalksTheTableByRowAndColumn) {
    Open();
    Type("2\r3+");
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(Table());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Table);
    QAccessibleTableInterface* table = view->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 34);
    ASSERT_EQ(table->columnCount(), 2);
    const std::vector<Row> rows = Rows();
    for (int r = 0; r < table->rowCount(); ++r) {
        // Cells are asked for by row and column through the accessibility interface and compared
        // with the items' own texts, so both views must agree for all 34 rows.
        EXPECT_EQ(table->cellAt(r, 0)->text(QAccessible::Name).toStdString(), rows[r].name);
        EXPECT_EQ(table->cellAt(r, 1)->text(QAccessible::Name).toStdString(), rows[r].shown);
    }

    Type("7");
    // Row 4 is X. The same interface is used as before the key, so it must follow the change
    // without being queried again.
    EXPECT_EQ(table->cellAt(4, 1)->text(QAccessible::Name), "7") << "the typed number, as shown";
}

}  // namespace
