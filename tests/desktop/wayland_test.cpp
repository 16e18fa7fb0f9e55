// The real program on Wayland, natively (Qt's wayland platform), under a headless weston of
// its own: it starts, settles with its About box open, and keeps running without a word; the
// compositor is told that the About box belongs over the keypad.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/desktop/real_program.h"
#include "tests/support/wait_until.h"

namespace {

constexpr int SettleMs = 3000;  // the keypad is up and its About box open well within this

class WaylandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        socket = QString("wayland-abacord-test-%1").arg(QCoreApplication::applicationPid());
        weston.setProcessEnvironment(NoDisplayEnvironment(runtime.path()));
        weston.setProcessChannelMode(QProcess::MergedChannels);
        weston.start(WESTON_PROGRAM,
                     {"--backend=headless-backend.so", "--use-pixman", "--socket=" + socket,
                      "--idle-time=0", "--width=1024", "--height=768"});
        ASSERT_TRUE(weston.waitForStarted(5000)) << "weston did not start";
        const QString path = QDir(runtime.path()).filePath(socket);
        // The folder's watcher wakes the wait as weston makes its socket there.
        QFileSystemWatcher folder({runtime.path()});
        WaitUntil([&] { return QFileInfo(path).exists() || weston.state() != QProcess::Running; },
                  10000);
        ASSERT_TRUE(QFileInfo(path).exists())
            << "weston opened no socket: " << weston.readAll().toStdString();
    }

    void TearDown() override {
        weston.terminate();
        if (!weston.waitForFinished(5000)) weston.kill();
    }

    QProcessEnvironment WaylandEnvironment() const {
        QProcessEnvironment env = NoDisplayEnvironment(runtime.path());
        env.insert("QT_QPA_PLATFORM", "wayland");
        env.insert("WAYLAND_DISPLAY", socket);
        return env;
    }

    QTemporaryDir runtime;
    QString socket;
    QProcess weston;
};

TEST_F(WaylandTest, StartsNativelyAndRunsWithoutAWarning) {
    const ProgramRun run = RunProgram({}, WaylandEnvironment(), SettleMs);
    EXPECT_FALSE(run.ended) << "ended with " << run.status << ": " << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
}

// With the client's side of the protocol logged: the keypad and the About box are two
// top-level surfaces, and the About box names the keypad as its parent.
TEST_F(WaylandTest, TheAboutBoxNamesTheKeypadAsItsParent) {
    QProcessEnvironment env = WaylandEnvironment();
    env.insert("WAYLAND_DEBUG", "client");
    const ProgramRun run = RunProgram({}, env, SettleMs);
    EXPECT_FALSE(run.ended);
    auto toplevelTitled = [&](const QString& title) {
        const QRegularExpression titled("xdg_toplevel@(\\d+)\\.set_title\\(\"" +
                                        QRegularExpression::escape(title) + "\"\\)");
        return titled.match(run.err).captured(1);
    };
    const QString keypad = toplevelTitled("Abacord");
    const QString about = toplevelTitled("About Abacord    ");
    ASSERT_FALSE(keypad.isEmpty()) << "no keypad window";
    ASSERT_FALSE(about.isEmpty()) << "no About box";
    EXPECT_TRUE(run.err.contains(
        QString("xdg_toplevel@%1.set_parent(xdg_toplevel@%2)").arg(about, keypad)));
}

}  // namespace
