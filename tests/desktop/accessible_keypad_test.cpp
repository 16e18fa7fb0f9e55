// The keypad as a screen reader sees it: its picture keys as buttons, its push buttons by
// their captions, and its display and indicators as their texts, described by what they are.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <ostream>
#include <string>

#include "platform/controls.h"
#include "platform/window_objects.h"
#include "resources/templates.h"
#include "resources/window_ids.h"
#include "tests/support/calculator_fixture.h"

namespace {

class AccessibleKeypadTest : public CalculatorTest {
  protected:
    QAccessibleInterface* Keypad() {
        return QAccessible::queryAccessibleInterface(keypad->HWindow->widget);
    }
    // Returns the first child whose role and name both match, or null if there is none, so callers
    // check the result before using it.
    QAccessibleInterface* ChildNamed(const std::string& name, QAccessible::Role role) {
        // This local hides the fixture's keypad, which is the window itself, for the rest of the
        // method.
        QAccessibleInterface* keypad = Keypad();
        for (int i = 0; i < keypad->childCount(); ++i) {
            QAccessibleInterface* child = keypad->child(i);
            if (child != nullptr && child->role() == role &&
                child->text(QAccessible::Name).toStdString() == name) {
                return child;
            }
        }
        return nullptr;
    }
    // The id must belong to a control of the keypad, since the result of GetDlgItem is used
    // without a check.
    QAccessibleInterface* Control(int id) {
        return QAccessible::queryAccessibleInterface(GetDlgItem(keypad->HWindow, id)->widget);
    }
    void PressPictureKey(const std::string& name) {
        QAccessibleInterface* key = ChildNamed(name, QAccessible::Button);
        ASSERT_NE(key, nullptr) << name;
        key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // A press only queues its mouse messages; running the event loop here lets callers check
        // the stack and display straight away.
        QCoreApplication::processEvents();
    }
};

struct PictureKeyCase {
    const char* name;
    const char* keyName;
    // A pointer to member names which rectangle to use without needing a window, because the table
    // of cases is built before any keypad exists.
    RECT TAbacordWindow::*rect;
};

// Makes GoogleTest show the key's name for a failing case instead of the bytes of the struct.
void PrintTo(const PictureKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class PictureKeyTest : public AccessibleKeypadTest,
                       public ::testing::WithParamInterface<PictureKeyCase> {};

TEST_P(PictureKeyTest, IsAButtonWithAPressAtItsRectangle) {
    const PictureKeyCase& c = GetParam();
    QAccessibleInterface* key = ChildNamed(c.name, QAccessible::Button);
    ASSERT_NE(key, nullptr);
    // The rectangle is read from the live window, so the test follows the layout in use. Its right
    // and bottom edges lie outside the key, so plain differences give the width and height.
    const RECT& r = (*keypad).*c.rect;
    EXPECT_EQ(key->rect(), QRect(keypad->HWindow->widget->mapToGlobal(QPoint(r.left, r.top)),
                                 QSize(r.right - r.left, r.bottom - r.top)));
    ASSERT_NE(key->actionInterface(), nullptr);
    EXPECT_TRUE(
        key->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(
        key->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{c.keyName});
}

// The first text is the name a screen reader announces, the second the keyboard key it reports for
// the press action. Both must match exactly.
INSTANTIATE_TEST_SUITE_P(
    Keypad, PictureKeyTest,
    ::testing::Values(PictureKeyCase{"Square root", "Insert", &TAbacordWindow::SqrR},
                      PictureKeyCase{"ENTER", "Enter", &TAbacordWindow::EntR},
                      PictureKeyCase{"Roll down", "Down", &TAbacordWindow::RollR},
                      PictureKeyCase{"Sigma plus", "F12", &TAbacordWindow::SigR},
                      PictureKeyCase{"Sigma minus", "F11", &TAbacordWindow::SigmR}));

// Runs once the picture keys answer the mouse.
TEST_F(AccessibleKeypadTest, PressOnEnterDuplicatesXAsAClickDoes) {
    // Y starts at 0, so the 3 found there afterwards can only have come from the press.
    SetStack(3, 0, 0, 0, 0);
    PressPictureKey("ENTER");
    EXPECT_EQ(stack.X, 3.0L);
    EXPECT_EQ(stack.Y, 3.0L);
    EXPECT_EQ(Display(), "3.0000");
}

TEST_F(AccessibleKeypadTest, PushButtonsAreNamedByTheirCaptionsWithoutMnemonics) {
    // The expected names come from the window's own template, so a push button added there is
    // covered without a change here.
    for (const ControlTemplate& c : CalcTemplate.controls) {
        if (c.kind != ControlKind::PushButton) continue;
        std::string caption = c.text;
        // An ampersand in a caption marks the letter after it as the mnemonic and is not part of
        // the name: "&Copy" would be expected as "Copy".
        std::erase(caption, '&');
        SCOPED_TRACE(c.text);
        QAccessibleInterface* button = Control(c.id);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->text(QAccessible::Name).toStdString(), caption);
    }
}

TEST_F(AccessibleKeypadTest, DisplayAndIndicatorsReadAsTheyShowAndSayWhatTheyAreFor) {
    struct Readout {
        int id;
        const char* description;
        const char* reads;
    };
    // The entry is left open, so the display reads "3" as typed and not the finished form
    // "3.0000".
    Type("3");
    for (const Readout& r :
         {Readout{ID_DISPLAY, "Display", "3"},
          Readout{IndicatorControl(Indicator::AngleMode), "Angle mode", "Degrees"},
          Readout{IndicatorControl(Indicator::DisplayFormat), "Display format", "Fixed"},
          Readout{IndicatorControl(Indicator::Hyperbolic), "Hyperbolic", ""},
          Readout{IndicatorControl(Indicator::Shift), "Shift", ""}}) {
        SCOPED_TRACE(r.description);
        QAccessibleInterface* readout = Control(r.id);
        // The description says what the readout is for and stays the same, while the name is the
        // text it shows at the moment.
        EXPECT_EQ(readout->text(QAccessible::Description).toStdString(), r.description);
        EXPECT_EQ(readout->text(QAccessible::Name).toStdString(), r.reads);
        ASSERT_NE(readout->textInterface(), nullptr);
        // The end offset 20 is beyond each of these texts, so the interface must cut the range to
        // the text's length.
        EXPECT_EQ(readout->textInterface()->text(0, 20).toStdString(), r.reads);
    }
}

}  // namespace
