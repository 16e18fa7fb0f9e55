// The menu bar "MENU_1": the commands its items send, and how the keypad answers them.

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "core/terms/keys.h"
#include "resources/window_ids.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/wait_until.h"

namespace {

using Ints = std::vector<int>;

using MenuTest = RecorderTest;

// Items are triggered in menu order and the recording window keeps the commands in the order they
// arrive, so the comparison covers the order of the items as well as their numbers. Greyed items
// are triggered too, but Qt ignores a trigger on a disabled action, and separators add no command.
TEST_F(MenuTest, EveryEnabledItemSendsItsCommand) {
    auto* bar = window.Window()->top->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (QAction* title : bar->actions()) {
        // An entry of the bar without a menu has no items to walk through, and asking it for them
        // would go through a null pointer.
        if (title->menu() == nullptr) continue;
        titles << title->text();
        for (QAction* item : title->menu()->actions()) item->trigger();
    }
    EXPECT_EQ(titles, QStringList({"&Data", "&Statistics", "&Module", "&Help"}));
    // About is the one entry that is not a MenuCommand: it sends the key code that the keypad
    // itself uses for the box.
    EXPECT_EQ(window.commands, Ints({MenuCommand::CopyToClipboard,
                                     MenuCommand::PasteFromClipboard,
                                     MenuCommand::Observations,
                                     MenuCommand::MeanX,
                                     MenuCommand::MeanY,
                                     MenuCommand::SumX,
                                     MenuCommand::SumX2,
                                     MenuCommand::SumY,
                                     MenuCommand::SumY2,
                                     MenuCommand::SumXY,
                                     MenuCommand::SampleDeviationX,
                                     MenuCommand::PopulationDeviationX,
                                     MenuCommand::SampleDeviationY,
                                     MenuCommand::PopulationDeviationY,
                                     MenuCommand::Slope,
                                     MenuCommand::Intercept,
                                     MenuCommand::Correlation,
                                     MenuCommand::EstimateY,
                                     MenuCommand::EstimateX,
                                     MenuCommand::MacroInUse,
                                     MenuCommand::StackWindow,
                                     MenuCommand::TapeWindow,
                                     MenuCommand::HelpIndex,
                                     MenuCommand::UsingHelp,
                                     KeyCode::About}))
        << "Surveying, Civil Engineering, Undo and Redo are greyed";
}

// Separators are written as "-" so that their place can be checked in the same list as the texts.
// An item added to this menu has to be added here at its position.
TEST_F(MenuTest, StackWindowAndTapeItemsEndTheModuleMenuAfterASeparator) {
    QAction* module = MenuAction(window.Window()->top, "&Module");
    ASSERT_NE(module, nullptr);
    QStringList items;
    for (QAction* item : module->menu()->actions()) {
        items << (item->isSeparator() ? "-" : item->text());
    }
    EXPECT_EQ(items, QStringList({"Surveying", "Civil Engineering", "-", "Macro in use...", "-",
                                  "Stack and &Registers...", "&Tape..."}));
}

// The part after the tab belongs to the item's text; Qt draws it in the column for shortcuts.
TEST_F(MenuTest, UndoAndRedoEndTheDataMenuAfterASeparatorWithTheirShortcuts) {
    QAction* data = MenuAction(window.Window()->top, "&Data");
    ASSERT_NE(data, nullptr);
    QStringList items;
    for (QAction* item : data->menu()->actions()) {
        items << (item->isSeparator() ? "-" : item->text());
    }
    EXPECT_EQ(items, QStringList({"&Copy to Clipboard\tCtrl+C", "&Paste from Clipboard\tCtrl+V",
                                  "-", "&Undo\tCtrl+Z", "&Redo\tCtrl+Y"}));
}

// The whole menu is compared, so the line items must follow the second separate group's dash
// directly and in this order, and the tabs inside the deviation items count as part of their
// texts.
TEST_F(MenuTest, LineItemsEndTheStatisticsMenuAfterASeparator) {
    QAction* statistics = MenuAction(window.Window()->top, "&Statistics");
    ASSERT_NE(statistics, nullptr);
    QStringList items;
    for (QAction* item : statistics->menu()->actions()) {
        items << (item->isSeparator() ? "-" : item->text());
    }
    EXPECT_EQ(items, QStringList({"Number of Observations", "Mean ( x )", "Mean ( y )", "sum ( x )",
                                  "sum ( x**2 )", "sum ( y )", "sum ( y**2 )", "sum ( x times y )",
                                  "Std. Dev. ( x ) \t(sample)", "Std. Dev. ( x ) \t(population)",
                                  "Std. Dev. ( y ) \t(sample)", "Std. Dev. ( y ) \t(population)",
                                  "-", "Slope", "Intercept", "Correlation r", "Estimate y from X",
                                  "Estimate x from X"}));
}

// The tab splits each text in two: Qt sets what follows it at the right, so "(sample)" and
// "(population)" line up below each other.
TEST_F(MenuTest, DeviationItemsShowTheirKindInTheRightColumn) {
    for (const char* text : {"Std. Dev. ( x ) \t(sample)", "Std. Dev. ( x ) \t(population)",
                             "Std. Dev. ( y ) \t(sample)", "Std. Dev. ( y ) \t(population)"}) {
        EXPECT_NE(MenuAction(window.Window()->top, text), nullptr) << text;
    }
}

// A tab in an item's text shows the keys but binds none, so this test covers the wording and not
// the working of the shortcuts.
TEST_F(MenuTest, CopyAndPasteShowTheirDesktopShortcuts) {
    EXPECT_NE(MenuAction(window.Window()->top, "&Copy to Clipboard\tCtrl+C"), nullptr);
    EXPECT_NE(MenuAction(window.Window()->top, "&Paste from Clipboard\tCtrl+V"), nullptr);
}

TEST_F(KeypadTest, HelpStandsAtTheRightEndOfTheMenuBar) {
    auto* bar = Top()->findChild<QMenuBar*>();
    const QRect module = bar->actionGeometry(MenuAction(Top(), "&Module"));
    const QRect help = bar->actionGeometry(MenuAction(Top(), "&Help"));
    // If Help simply followed Module, its left edge would be next to Module's right one. A gap
    // wider than Help itself shows that it was pushed to the far end, and the next check that it
    // was not pushed out of the bar.
    EXPECT_GT(help.left(), module.right() + help.width());
    EXPECT_LE(help.right(), bar->width());
}

// The menu's way to the box: the answer is queued before the trigger, as the modal box opens and
// closes within it. The caption has four trailing spaces, which count in the comparison.
TEST_F(KeypadTest, AboutItemOpensTheAboutBoxWithoutAFlash) {
    std::string caption;
    modals->Answer([&](QDialog* about) {
        caption = about->windowTitle().toStdString();
        ClickControl(about, 1);
    });
    MenuAction(Top(), "&About...")->trigger();
    EXPECT_EQ(caption, "About Abacord    ");
    EXPECT_TRUE(flashed.empty());
}

// SHIFT serves as the probe here. It is armed first, and a command that went through the
// dispatcher would leave shf at 0 instead of 1.
TEST_F(KeypadTest, StatisticsItemsBypassTheDispatcher) {
    Press({KeyCode::Shift});
    MenuAction(Top(), "Number of Observations")->trigger();
    MenuAction(Top(), "sum ( x )")->trigger();
    EXPECT_EQ(calc->shf, 1) << "the dispatcher's closing steps would have cancelled SHIFT";
    EXPECT_TRUE(flashed.empty());
}

// The pairs (1, 2.1), (2, 3.9), (3, 6.2), (4, 7.8): y = 0.15 + 1.94x, r = 0.99783.
TEST_F(KeypadTest, LineItemsShowTheLineAndRefuseWithoutOne) {
    // Without any observation there is no line, so the item must answer with the message. It is
    // checked off here so that ExpectNoMessage at the end speaks for the later items alone.
    MenuAction(Top(), "Slope")->trigger();
    ExpectMessage("Statistics Error", "Not enough observations for calculation.");
    // Each string types y before x: the pair (1, 2.1) goes in as 2.1 and then 1.
    for (const char* pair : {"2.1\r1\r", "3.9\r2\r", "6.2\r3\r", "7.8\r4\r"}) {
        Type(pair);
        Press({KeyCode::SigmaPlus});
    }
    // The estimates follow from the line: for 5, y = 0.15 + 1.94 * 5 = 9.85; for 10, x = (10 -
    // 0.15) / 1.94 = 5.0773. An empty typed string leaves the keypad as the item before left it.
    const struct {
        const char* typed;  // the estimates' X, typed before the item is chosen
        const char* item;
        const char* shown;
    } items[] = {
        {"", "Slope", "1.9400"},
        {"", "Intercept", "0.1500"},
        {"", "Correlation r", "0.9978"},
        {"5", "Estimate y from X", "9.8500"},
        {"10", "Estimate x from X", "5.0773"},
    };
    for (const auto& i : items) {
        Type(i.typed);
        // Emptied after the typing, so that the check below speaks of the menu item alone.
        flashed.clear();
        MenuAction(Top(), i.item)->trigger();
        EXPECT_EQ(Display(), i.shown) << i.item;
        EXPECT_TRUE(flashed.empty()) << i.item;
    }
    ExpectNoMessage();
}

// The same 5 and Return sent to the keypad would show 5 and put it into X. With the focus on the
// bar the display must not read 5 and X must stay 0.
TEST_F(KeypadTest, KeysForTheMenuBarStayWithIt) {
    Activate();
    auto* bar = Top()->findChild<QMenuBar*>();
    bar->setFocus();
    KeyClick(bar, Qt::Key_5, {}, "5");
    KeyClick(bar, Qt::Key_Return, {}, "\r");
    EXPECT_NE(Display(), "5");
    EXPECT_EQ(stack.X, 0);
}

// Both the menu title and the Sto button have S as their underlined letter. Alt+S must go to the
// menu, and the button's text must still carry its ampersand afterwards.
TEST_F(KeypadTest, AltSOpensTheStatisticsMenu) {
    Activate();
    QTest::keyClick(Top(), Qt::Key_S, Qt::AltModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "&Statistics");
    // An open popup would keep taking the keyboard and mouse, so it is closed before the test goes
    // on.
    popup->close();
    EXPECT_EQ(Button(KeyCode::Store)->text(), "&Sto") << "the button keeps its underlined S";
}

}  // namespace

// Alt+S opens the Statistics menu; Escape closes it and leaves the bar armed for the keyboard.
void ArmTheMenuBar(QWidget* top) {
    // The window has to be active beforehand; both callers see to that with Activate.
    KeyClick(top, Qt::Key_S, Qt::AltModifier, "s");
    // ASSERT_TRUE leaves this function but not the test that called it, so a failure here is
    // reported and the caller still runs on.
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }))
        << "Alt+S opened no menu";
    // Escape goes to the open menu itself. The bar stays armed after it, and a second Escape, sent
    // to the bar, would end that too.
    KeyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }))
        << "Escape left the menu open";
}

// A message box that opens while the menu bar has the keyboard ends its mode, as the old
// system did: once the box is closed, typed keys reach the keypad, not a bar nobody sees.
TEST_F(KeypadTest, AMessageBoxEndsTheMenuModeAndTheKeypadTakesKeysAgain) {
    Activate();
    // The -4 has to be entered before the bar is armed, while typed keys still reach the keypad.
    // Press afterwards sends the code directly and does not depend on the focus.
    Type("4");
    Press({KeyCode::ChangeSign});
    ArmTheMenuBar(Top());
    ASSERT_NE(qobject_cast<QMenuBar*>(QApplication::focusWidget()), nullptr);
    Press({KeyCode::SquareRoot});
    ExpectMessage("ERROR", "Square root of negative number not allowed.");
    // The keypad becomes the active window again some time after the box has closed; before that
    // the focus widget would say nothing about where keys go.
    ASSERT_TRUE(WaitUntilActive(Top()));
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(qobject_cast<QMenuBar*>(keys), nullptr) << "the menu bar kept the keyboard";
    // Two digits are typed because a bar still in its mode could swallow the first and let the
    // second through; 77 proves that neither was lost.
    KeyClick(keys, Qt::Key_7, {}, "7");
    KeyClick(keys, Qt::Key_7, {}, "7");
    EXPECT_EQ(Display(), "77");
}

// The armed bar shows its title as an open menu's, until a second Escape ends the mode.
TEST_F(KeypadTest, TheArmedMenuTitleIsHighlighted) {
    Activate();
    auto* bar = Top()->findChild<QMenuBar*>();
    const QRect title = bar->actionGeometry(MenuAction(Top(), "&Statistics"));
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    // Takes a picture of the title's rectangle and counts the pixels that have exactly the
    // highlight colour. More than a third is enough, since the letters and their edges have other
    // colours: of 60 x 20 = 1200 pixels, at least 401 must match.
    auto highlighted = [&] {
        const QImage shot = bar->grab(title).toImage();
        int matching = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) matching += shot.pixelColor(x, y) == highlight;
        }
        return matching > shot.width() * shot.height() / 3;
    };
    EXPECT_FALSE(highlighted());
    ArmTheMenuBar(Top());
    EXPECT_TRUE(highlighted()) << "armed, but no title shows it";
    KeyClick(bar, Qt::Key_Escape);
    EXPECT_FALSE(highlighted());
    // Sent to whatever has the focus now, so the 5 in the display shows that the mode's end gave
    // the keyboard back to the keypad.
    KeyClick(QApplication::focusWidget(), Qt::Key_5, {}, "5");
    EXPECT_EQ(Display(), "5");
}
