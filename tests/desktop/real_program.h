#pragma once
// The real program, started as a user starts it: with its command line and an environment
// that has no display but what a test gives it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The environment of the tests less every trace of a display or a chosen Qt platform, with
// its own empty runtime folder (where a Wayland socket would be).
inline QProcessEnvironment NoDisplayEnvironment(const QString& runtimeDir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "WAYLAND_DEBUG",
                             "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "QT_SCALE_FACTOR"}) {
        env.remove(name);
    }
    env.insert("XDG_RUNTIME_DIR", runtimeDir);
    return env;
}

struct ProgramRun {
    bool ended = false;  // by itself, within the time given
    int status = -1;
    QString out, err;
};

// Runs the program for at most `waitMs`; one still running then is stopped and reported so.
inline ProgramRun RunProgram(const QStringList& args, const QProcessEnvironment& env, int waitMs) {
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(ABACORD_PROGRAM, args);
    ProgramRun run;
    if (!program.waitForStarted(5000)) return run;
    run.ended = program.waitForFinished(waitMs);
    if (!run.ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    run.status =
        run.ended && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}
