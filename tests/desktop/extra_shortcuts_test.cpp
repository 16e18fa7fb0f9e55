/*
 * Sends key clicks to a shown, active window and checks which menu commands it records: copy then
 * paste where there is a menu, none where there is not.
 */
#include "platform/extra_shortcuts.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/window_objects.h"
#include "resources/window_ids.h"
#include "tests/desktop/recording_window.h"
#include "tests/support/wait_until.h"

namespace {

// Qt fires shortcuts only in the active window, so keys sent before activation would be lost. A
// failed wait is recorded, but the window is still returned.
QWidget* ShownAndActive(RecordingWindow& window) {
    QWidget* top = window.HWindow->widget->window();
    top->show();
    top->activateWindow();
    EXPECT_TRUE(WaitUntilActive(top));
    return top;
}

TEST(ExtraShortcutsTest, CopyAndPasteKeysSendTheirMenuCommands) {
    RecordingWindow keypad("CALC");
    ASSERT_TRUE(keypad.Create());
    QWidget* top = ShownAndActive(keypad);
    QTest::keyClick(top, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(top, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(keypad.commands,
              (std::vector<int>{MenuCommand::CopyToClipboard, MenuCommand::PasteFromClipboard}));
}

TEST(ExtraShortcutsTest, WindowWithoutAMenuHasNone) {
    RecordingWindow plain("PREF");
    ASSERT_TRUE(plain.Create());
    QWidget* top = ShownAndActive(plain);
    QTest::keyClick(top, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(plain.commands.empty());
}

}  // namespace
