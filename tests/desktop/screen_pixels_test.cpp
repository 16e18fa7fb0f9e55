// Where assistive tools read that things are, at a scale factor of 2 (this program's tests run
// so): in the screen's pixels, the platform window's, twice Qt's own. The bus hands these
// rectangles on as they are, and a tool's point comes in the same pixels.

#include <gtest/gtest.h>
#include <qpa/qplatformwindow.h>

#include <QAccessible>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <ostream>

#include "core/terms/keys.h"
#include "platform/accessibility.h"
#include "platform/controls.h"
#include "platform/window_objects.h"
#include "resources/window_ids.h"
#include "tests/desktop/recording_window.h"

// Found by the failure messages where Qt's rectangles are (the global namespace).
void PrintTo(const QRect& rect, std::ostream* os) {
    *os << rect.width() << "x" << rect.height() << " at " << rect.x() << "," << rect.y();
}

namespace {

constexpr qreal ScaleFactor = 2;
constexpr RECT EnterRect{12, 276, 48, 378};

// A rectangle in a widget's own coordinates, in the pixels of its platform window on the
// screen: found from the platform window's place, not from Qt's scaling.
QRect OnScreen(const QWidget* widget, const QRect& rect) {
    const QWidget* top = widget->window();
    const QPoint topLeft = top->windowHandle()->handle()->geometry().topLeft();
    const QPoint inTop = widget->mapTo(top, rect.topLeft());
    return QRect(topLeft + inTop * ScaleFactor, rect.size() * ScaleFactor);
}

class ScreenPixelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(window.Create());
        table = new QTableWidget(2, 2, Area());
        table->setGeometry(140, 150, 120, 80);
        table->setItem(1, 1, new QTableWidgetItem("4.0000"));
        edit = new QLineEdit("-12.5", Area());
        edit->setGeometry(140, 240, 120, 24);
        AddAccessibleArea(window.HWindow, "ENTER", "Enter", EnterRect);
        QWidget* top = Area()->window();
        top->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        ASSERT_EQ(top->windowHandle()->devicePixelRatio(), ScaleFactor) << "run at scale 2";
    }

    QWidget* Area() { return window.HWindow->widget; }
    QWidget* Control(int id) { return GetDlgItem(window.HWindow, id)->widget; }
    QAccessibleInterface* InterfaceOf(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget);
    }
    QAccessibleInterface* PaintedKey() {
        QAccessibleInterface* area = InterfaceOf(Area());
        return area->child(area->childCount() - 1);
    }

    RecordingWindow window{"CALC"};
    QTableWidget* table = nullptr;
    QLineEdit* edit = nullptr;
};

TEST_F(ScreenPixelsTest, ControlsKeysAndCellsLieWhereTheScreenShowsThem) {
    QWidget* run = Control(KeyCode::Run);
    QWidget* display = Control(ID_DISPLAY);
    QTableWidgetItem* cell = table->item(1, 1);
    const struct {
        const char* what;
        QAccessibleInterface* found;
        QAccessibleInterface* parent;
        QRect onScreen;
    } cases[] = {
        {"a push button", InterfaceOf(run), InterfaceOf(Area()), OnScreen(run, run->rect())},
        {"a label", InterfaceOf(display), InterfaceOf(Area()), OnScreen(display, display->rect())},
        {"a painted key", PaintedKey(), InterfaceOf(Area()),
         OnScreen(Area(), QRect(EnterRect.left, EnterRect.top, EnterRect.right - EnterRect.left,
                                EnterRect.bottom - EnterRect.top))},
        {"a table cell", InterfaceOf(table)->tableInterface()->cellAt(1, 1), InterfaceOf(table),
         OnScreen(table->viewport(), table->visualItemRect(cell))},
        {"the window", InterfaceOf(Area()->window()), InterfaceOf(Area()->window())->parent(),
         OnScreen(Area()->window(), Area()->window()->rect())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.found, nullptr);
        EXPECT_EQ(c.found->rect(), c.onScreen);
        const QPoint centre = c.onScreen.center();
        EXPECT_EQ(c.parent->childAt(centre.x(), centre.y()), c.found);
    }
}

// A reader that follows the text, or looks at a point, finds each character inside its control.
TEST_F(ScreenPixelsTest, CharactersLieInsideTheirControls) {
    QWidget* display = Control(ID_DISPLAY);
    SetWindowText(GetDlgItem(window.HWindow, ID_DISPLAY), "-12.5");
    for (QWidget* control : {display, static_cast<QWidget*>(edit)}) {
        SCOPED_TRACE(control->metaObject()->className());
        QAccessibleTextInterface* text = InterfaceOf(control)->textInterface();
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(text->characterCount(), 5);
        for (int offset = 0; offset < 5; ++offset) {
            SCOPED_TRACE(offset);
            const QRect character = text->characterRect(offset);
            EXPECT_TRUE(OnScreen(control, control->rect()).contains(character));
            EXPECT_EQ(text->offsetAtPoint(character.center()), offset);
        }
    }
}

TEST_F(ScreenPixelsTest, CellsKeepTheirNamesAndAnswerToTheirTable) {
    QAccessibleInterface* view = InterfaceOf(table);
    QAccessibleInterface* cell = view->tableInterface()->cellAt(1, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "4.0000");
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->parent(), view);
    EXPECT_EQ(view->child(view->indexOfChild(cell)), cell);
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 1);
}

}  // namespace
