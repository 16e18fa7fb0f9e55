// What a screen reader is told of the keypad: each finished value once, as a notification, at
// the end of the key, click or menu command that left it; the keypad and the Stack window read
// as windows with their captions. Here the reader is an update handler in the process.

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "core/terms/keys.h"
#include "platform/window_objects.h"
#include "resources/window_ids.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/wait_until.h"

namespace {

using Texts = std::vector<std::string>;

// Listen is a plain function without a context, so it reaches the running test's list through this
// pointer. It is set before the handler is installed and cleared after the handler is removed.
Texts* told = nullptr;

// As Qt's bridge does when a screen reader starts (the offscreen platform has no bridge).
void SetReaderListening(bool listening) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(listening);
}

// Keeps only the showing of a notification; other accessibility events pass unrecorded. The spoken
// text is the name of the notification's one child, and a wrong child count leaves the function
// before that child is read.
void Listen(QAccessibleEvent* event) {
    if (event->type() != QAccessible::ObjectShow) return;
    QAccessibleInterface* shown = event->accessibleInterface();
    if (shown == nullptr || shown->role() != QAccessible::Notification) return;
    ASSERT_EQ(shown->childCount(), 1);
    told->push_back(shown->child(0)->text(QAccessible::Name).toStdString());
}

class SpokenResultsTest : public KeypadTest {
  protected:
    void SetUp() override {
        KeypadTest::SetUp();
        told = &notifications;
        previous = QAccessible::installUpdateHandler(&Listen);
        SetReaderListening(true);
        ASSERT_TRUE(QAccessible::isActive());
    }
    void TearDown() override {
        SetReaderListening(false);
        QAccessible::installUpdateHandler(previous);
        told = nullptr;
        KeypadTest::TearDown();
    }
    // Each key as the accelerator table sends it to the window.
    void Keys(std::initializer_list<int> codes) {
        for (int code : codes) keypad->Window()->Command(code);
        WaitForKeyInHand();
    }
    void Menu(const char* item) { MenuAction(Top(), item)->trigger(); }

    Texts notifications;
    QAccessible::UpdateHandler previous = nullptr;
};

namespace K = KeyCode;

// The keys are command codes in order; told is the whole list expected after the last of them, and
// an empty list means silence.
struct Case {
    const char* what;
    std::vector<int> keys;
    Texts told;
};

// GoogleTest finds this function by its name and prints the description instead of a failing
// case's raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

class KeysTold : public SpokenResultsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(KeysTold, EachFinishedValueOnceAndNothingElse) {
    for (int key : GetParam().keys) Keys({key});
    EXPECT_EQ(notifications, GetParam().told);
}

// Cases are named by index because a test name takes no spaces or signs, which the descriptions
// have. In the roll case the root of 9 tells 3, the roll leaves 3 on the display and tells it
// again, and the exchange brings up 0. SHIFT turns the square root into the square, so 4 gives 16.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeysTold,
    ::testing::Values(
        Case{"ENTER and an operation", {'2', K::Enter, '3', K::Add}, {"2.0000", "5.0000"}},
        Case{"digits and the point being typed", {'1', '2', K::Point, '5'}, {}},
        Case{"ENTER again, the same value", {'5', K::Enter, K::Enter}, {"5.0000", "5.0000"}},
        Case{"a function, roll, x<>y",
             {'9', K::SquareRoot, K::RollDown, K::Exchange},
             {"3.0000", "3.0000", "0.0000"}},
        Case{"Error on the display", {'0', K::Divide}, {"Error"}},
        Case{"SHIFT on and off", {K::Shift, K::Shift}, {}},
        Case{"HYP armed", {K::Shift, K::Exchange}, {}},
        Case{"a shifted function", {'4', K::Shift, K::SquareRoot}, {"16.0000"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

// The reader reads the box; the value left behind is not told after it.
TEST_F(SpokenResultsTest, NothingIsToldAfterAMessageBox) {
    Keys({'0', K::Log});
    ExpectMessage("Base 10 Logarithm Error", "Number must be greater than 0.");
    EXPECT_EQ(notifications, Texts{});
}

TEST_F(SpokenResultsTest, MenuCommandsTellTheirValue) {
    Keys({'4', K::Enter, '3', K::SigmaPlus});
    // ENTER and the summation tell values of their own; they are dropped so that only the menu's
    // remain: 1 observation, and 3 as the sum of x.
    notifications.clear();
    Menu("Number of Observations");
    Menu("sum ( x )");
    EXPECT_EQ(notifications, (Texts{"1.0000", "3.0000"}));
}

TEST_F(SpokenResultsTest, DialogsTellAValueOnlyWhenTheyGiveOne) {
    // The answer is queued ahead of the key, because the dialog opens and closes while the key is
    // being handled.
    modals->Answer([](QDialog* store) {
        ClickControl(store, DialogControl::StoreRegister00 + 3);
        ClickControl(store, IDOK);
    });
    Keys({'7', K::Store});  // the entry goes in, and the dialog gives no value
    EXPECT_EQ(notifications, Texts{});
    // The 7 is cleared from X first, so the 7.0000 told later has to come from register 3.
    Keys({K::Clx});
    notifications.clear();
    modals->Answer([](QDialog* recall) { recall->reject(); });
    Keys({K::Recall});
    EXPECT_EQ(notifications, Texts{});
    modals->Answer([](QDialog* recall) {
        ClickControl(recall, DialogControl::RecallRegister00 + 3);
        ClickControl(recall, IDOK);
    });
    Keys({K::Recall});
    EXPECT_EQ(notifications, Texts{"7.0000"});
    modals->Answer([](QDialog* preferences) {
        ClickControl(preferences, DialogControl::Degrees);
        ClickControl(preferences, DialogControl::Fixed);
        SetEditText(preferences, DialogControl::DigitsField, "2");
        ClickControl(preferences, IDOK);
    });
    Keys({K::Preferences});
    // The new format tells the same 7 once more, now with two decimals.
    EXPECT_EQ(notifications, (Texts{"7.0000", "7.00"}));
}

// Undo and Redo are heard whatever they bring back, a number being typed too; a change of
// the angle mode or the display format is told with the value, once.
TEST_F(SpokenResultsTest, UndoAndRedoTellWhatTheDisplayShows) {
    Keys({'1', K::Enter, '0', K::Point, '5', K::Add});
    ASSERT_EQ(notifications, (Texts{"1.0000", "1.5000"}));
    notifications.clear();
    Menu("&Undo\tCtrl+Z");
    Menu("&Redo\tCtrl+Y");
    EXPECT_EQ(notifications, (Texts{"0.5", "1.5000"}));

    modals->Answer([](QDialog* preferences) {
        ClickControl(preferences, DialogControl::Radians);
        ClickControl(preferences, DialogControl::Scientific);
        SetEditText(preferences, DialogControl::DigitsField, "2");
        ClickControl(preferences, IDOK);
    });
    notifications.clear();
    Keys({K::Preferences});
    Menu("&Undo\tCtrl+Z");
    Menu("&Redo\tCtrl+Y");
    EXPECT_EQ(notifications, (Texts{"Radians, Scientific, 1.50E+00", "Degrees, Fixed, 1.5000",
                                    "Radians, Scientific, 1.50E+00"}));

    // The same mode chosen again is no change to tell.
    modals->Answer([](QDialog* preferences) {
        ClickControl(preferences, DialogControl::Radians);
        ClickControl(preferences, DialogControl::Fixed);
        SetEditText(preferences, DialogControl::DigitsField, "3");
        ClickControl(preferences, IDOK);
    });
    notifications.clear();
    Keys({K::Preferences});
    EXPECT_EQ(notifications, Texts{"Fixed, 1.500"});
}

// Only where the run ends, with what the run left.
TEST_F(SpokenResultsTest, AMacroRunIsToldOnceAtItsEnd) {
    QTemporaryFile macro;
    ASSERT_TRUE(macro.open());
    // The run passes 1 and 2 on its way to 3, and neither may be told. Closing the file writes it
    // out before the macro is loaded.
    macro.write("0\n1+\n1+\n1+\n");
    macro.close();
    ASSERT_TRUE(calc->LoadMacro(macro.fileName().toStdString()));
    Keys({K::Run});
    EXPECT_EQ(notifications, Texts{Display()});
    EXPECT_EQ(Display(), "3.0000");
}

TEST_F(SpokenResultsTest, WithNoReaderListeningNothingIsBuilt) {
    SetReaderListening(false);
    // Counted after the reader has stopped: the keys that tell two values in the first case of the
    // table must now add no child to the client.
    const auto children = Client()->children().size();
    Keys({'2', K::Enter, '3', K::Add});
    EXPECT_EQ(Client()->children().size(), children);
    EXPECT_EQ(notifications, Texts{});
}

TEST_F(SpokenResultsTest, TheKeypadAndTheStackWindowReadAsWindowsAndDialogsAsDialogs) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Top());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Abacord");

    Menu("Stack and &Registers...");
    QWidget* stack = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowTitle() == "Abacord Stack") stack = top;
    }
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(stack)->role(), QAccessible::Window);

    // The role is read while the dialog is open. NoRole stays if the answer is never called, and
    // the check at the end then fails.
    QAccessible::Role dialog = QAccessible::NoRole;
    modals->Answer([&](QDialog* preferences) {
        dialog = QAccessible::queryAccessibleInterface(preferences)->role();
        preferences->reject();
    });
    Keys({K::Preferences});
    EXPECT_EQ(dialog, QAccessible::Dialog);
}

// The reader is on the Stack window's R00 row when the Store dialog takes the keyboard and 7 is
// stored: the row is told once as the keyboard comes back. X's changes the keypad tells.
TEST_F(SpokenResultsTest, AStackRowChangedWhileADialogWasOpenIsToldOnReturn) {
    Menu("Stack and &Registers...");
    QWidget* stack = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowTitle() == "Abacord Stack") stack = top;
    }
    ASSERT_NE(stack, nullptr);
    auto* table = stack->findChild<QTableWidget*>();
    ASSERT_TRUE(WaitUntil([stack] { return QApplication::activeWindow() == stack; }));
    table->setCurrentCell(5, 1);
    ASSERT_EQ(table->item(5, 0)->text(), "R00");
    Keys({K::Seven, K::Enter});
    notifications.clear();

    modals->Answer([](QDialog* store) {
        ClickControl(store, DialogControl::StoreRegister00);
        ClickControl(store, IDOK);
    });
    Keys({K::Store});
    ASSERT_TRUE(WaitUntil([stack] { return QApplication::activeWindow() == stack; }));
    EXPECT_TRUE(WaitUntil([this] { return !notifications.empty(); }, 1000));
    QCoreApplication::processEvents();  // a second telling would come with the same return
    EXPECT_EQ(notifications, (Texts{"R00 7.0000"}));
}

}  // namespace
