/*
 * Checks that keys painted on a window, which have no widgets of their own, can be found and
 * pressed through Qt's accessibility interfaces, and that label text can be read character by
 * character. Tests of painted keys register a name, a key name and a rectangle with
 * AddAccessibleArea, then look at the children of the window's widget. A press comes back as mouse
 * messages that RecordingWindow collects, and these arrive only when the event loop runs, so
 * processEvents must stand between a press and the check of its effect.
 */
#include "platform/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <vector>

#include "platform/controls.h"
#include "platform/readable_label.h"
#include "platform/window_objects.h"
#include "resources/window_ids.h"
#include "tests/desktop/recording_window.h"

namespace {

// The order is left, top, right, bottom, so the key is 36 wide and 102 high with its centre at
// (30, 327).
constexpr RECT EnterRect{12, 276, 48, 378};

class AccessibleAreaTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, and with it the uses of HWindow that
    // need a created window.
    void SetUp() override { ASSERT_TRUE(window.Create()); }

    QWidget* Area() { return window.HWindow->widget; }
    // Asked for anew on each call, because registering an area can replace the interface that an
    // earlier query returned.
    QAccessibleInterface* AreaInterface() { return QAccessible::queryAccessibleInterface(Area()); }
    // The children of the area that are not widgets: the painted keys.
    std::vector<QAccessibleInterface*> PaintedKeys() {
        std::vector<QAccessibleInterface*> keys;
        QAccessibleInterface* area = AreaInterface();
        for (int i = 0; i < area->childCount(); ++i) {
            QAccessibleInterface* child = area->child(i);
            if (child != nullptr && !child->object()->isWidgetType()) keys.push_back(child);
        }
        return keys;
    }
    void Press(QAccessibleInterface* key) {
        // On failure this leaves only the helper; the calling test goes on.
        ASSERT_NE(key->actionInterface(), nullptr);
        key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    RecordingWindow window{"CALC"};
};

TEST_F(AccessibleAreaTest, PaintedKeyIsAButtonAtItsRectangleAfterTheControls) {
    // Counted before registering, so it is also the index the new key must get: the painted key
    // follows the controls that were already there.
    const int controls = AreaInterface()->childCount();
    AddAccessibleArea(window.HWindow, "ENTER", "Enter", EnterRect);
    ASSERT_EQ(AreaInterface()->childCount(), controls + 1);

    QAccessibleInterface* key = AreaInterface()->child(controls);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text(QAccessible::Name), "ENTER");
    EXPECT_EQ(key->role(), QAccessible::Button);
    // Accessible rectangles are in screen coordinates, while the registered one is relative to the
    // window.
    const QRect onScreen(Area()->mapToGlobal(QPoint(12, 276)), QSize(36, 102));
    EXPECT_EQ(key->rect(), onScreen);
    EXPECT_EQ(key->parent(), AreaInterface());
    EXPECT_EQ(AreaInterface()->indexOfChild(key), controls);
    EXPECT_EQ(AreaInterface()->childAt(onScreen.center().x(), onScreen.center().y()), key);
    ASSERT_NE(key->actionInterface(), nullptr);
    EXPECT_EQ(key->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(
        key->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{"Enter"});
}

TEST_F(AccessibleAreaTest, PressSendsButtonDownThenUpAtTheCentreOnceAnswered) {
    AddAccessibleArea(window.HWindow, "ENTER", "Enter", EnterRect);
    ASSERT_EQ(PaintedKeys().size(), 1u);
    Press(PaintedKeys()[0]);
    // The press returns before any message is sent; both messages come from the event loop in the
    // next step.
    EXPECT_TRUE(window.mouse.empty());
    QCoreApplication::processEvents();
    const std::vector<SeenMouse> expected{{WM_LBUTTONDOWN, 30, 327}, {WM_LBUTTONUP, 30, 327}};
    EXPECT_EQ(window.mouse, expected);
}

TEST_F(AccessibleAreaTest, RegisteringANameAgainMovesTheKey) {
    AddAccessibleArea(window.HWindow, "Roll down", "Down", RECT{0, 0, 10, 10});
    AddAccessibleArea(window.HWindow, "Roll down", "Down", RECT{222, 246, 258, 270});
    // The name identifies an area, so the second call moves the first key instead of adding
    // another. The new rectangle is 258 - 222 = 36 by 270 - 246 = 24.
    ASSERT_EQ(PaintedKeys().size(), 1u);
    EXPECT_EQ(PaintedKeys()[0]->rect(),
              QRect(Area()->mapToGlobal(QPoint(222, 246)), QSize(36, 24)));
}

TEST_F(AccessibleAreaTest, NoPressReachesTheWindowWhileAModalDialogIsOpen) {
    AddAccessibleArea(window.HWindow, "ENTER", "Enter", EnterRect);
    QDialog modal;
    modal.setModal(true);
    // Unlike exec, show returns at once, so the press below happens while the dialog is open. The
    // press itself is accepted, but no mouse message may follow from it.
    modal.show();
    Press(PaintedKeys()[0]);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.mouse.empty());
}

// A reader that follows the text, or looks at a point, finds each character where it is drawn.
TEST_F(AccessibleAreaTest, LabelCharactersLieWhereTheyAreDrawnLeftToRight) {
    HWND display = GetDlgItem(window.HWindow, ID_DISPLAY);
    SetWindowText(display, "-12.5");
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(display->widget)->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->characterCount(), 5);
    const QRect label(display->widget->mapToGlobal(QPoint(0, 0)), display->widget->size());
    for (int offset = 0; offset < 5; ++offset) {
        SCOPED_TRACE(offset);
        const QRect character = text->characterRect(offset);
        EXPECT_TRUE(label.contains(character)) << character.x() << "," << character.y();
        if (offset > 0) {
            EXPECT_GT(character.left(), text->characterRect(offset - 1).left());
        }
        // Looking up a character's centre must lead back to its offset, so the two lookups have to
        // agree on where the text is drawn.
        EXPECT_EQ(text->offsetAtPoint(character.center()), offset);
    }
    // The display is right-aligned: its text ends at its right edge, not at its left.
    EXPECT_GT(text->characterRect(0).left(), label.left() + label.width() / 2);
    // Offset 5 is one past the last character and has no rectangle. A point on the label away from
    // the text gives -1, not the nearest character.
    EXPECT_EQ(text->characterRect(5), QRect());
    EXPECT_EQ(text->offsetAtPoint(label.topLeft()), -1);
}

TEST_F(AccessibleAreaTest, OursReplaceInterfacesAskedForBeforeRegistering) {
    // A screen reader that runs while a window is built asks for these first.
    QAccessible::queryAccessibleInterface(Area());
    // Qt caches the interface it made for a widget, so registering must displace the cached one or
    // the painted keys would stay hidden.
    AddAccessibleArea(window.HWindow, "ENTER", "Enter", EnterRect);
    EXPECT_EQ(PaintedKeys().size(), 1u);

    QLabel label("Degrees", Area());
    // A plain QLabel offers no text interface. This query also puts the plain interface in the
    // cache, which MakeLabelReadable then has to replace.
    ASSERT_EQ(QAccessible::queryAccessibleInterface(&label)->textInterface(), nullptr);
    MakeLabelReadable(&label);
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(readable->textInterface(), nullptr);
    EXPECT_EQ(readable->textInterface()->text(0, 7), "Degrees");
}

}  // namespace
