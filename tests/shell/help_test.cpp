// The two help commands and the help viewer.

#include "platform/help.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

#include "tests/shell/shell_fixture.h"

namespace {

using HelpTest = KeypadTest;

// Looks for a visible text browser below the keypad's top widget and checks what it shows after a
// menu command or a direct WinHelp call. A hidden browser counts as none, so a viewer that exists
// but was not opened fails the test. The last test opens no window and checks the links inside the
// help file itself.
QTextBrowser* Viewer(QWidget* top) {
    auto* viewer = top->findChild<QTextBrowser*>();
    return viewer != nullptr && viewer->isVisible() ? viewer : nullptr;
}

TEST_F(HelpTest, IndexOpensTheHelpFileAtItsContents) {
    MenuAction(Top(), "&Index")->trigger();
    QTextBrowser* viewer = Viewer(Top());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->source().fileName(), "ABACORD.HLP");
    EXPECT_TRUE(viewer->toPlainText().contains("Contents"));
    EXPECT_TRUE(viewer->toPlainText().contains("Macro files"));
    EXPECT_FALSE(viewer->isModal());
    Type("5");
    EXPECT_EQ(Display(), "5") << "the keypad stays usable";
}

TEST_F(HelpTest, UsingHelpExplainsTheViewer) {
    MenuAction(Top(), "&Using help")->trigger();
    QTextBrowser* viewer = Viewer(Top());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->toPlainText().contains("Alt+Left goes back"));
}

TEST_F(HelpTest, AMissingHelpFileIsReportedInTheViewer) {
    // Called directly because the menu commands give no way to choose the file name.
    WinHelp(keypad->HWindow, "NOSUCH.HLP", HELP_INDEX, 0);
    QTextBrowser* viewer = Viewer(Top());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->toPlainText().contains("The help file NOSUCH.HLP could not be found."));
}

TEST(HelpFile, EveryLinkHasItsTopic) {
    QFile file(QCoreApplication::applicationDirPath() + "/ABACORD.HLP");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QSet<QString> topics;
    // Topics are collected in a pass of their own, since a link may come before the topic it
    // names.
    for (const auto& m : QRegularExpression(R"re(<a name="(\w+)")re").globalMatch(text)) {
        topics.insert(m.captured(1));
    }
    int links = 0;
    for (const auto& m : QRegularExpression(R"re(<a href="#(\w+)")re").globalMatch(text)) {
        EXPECT_TRUE(topics.contains(m.captured(1))) << m.captured(1).toStdString();
        ++links;
    }
    // With no links found the loop would check nothing and the test would pass on an empty file.
    EXPECT_GT(links, 0);
}

}  // namespace
