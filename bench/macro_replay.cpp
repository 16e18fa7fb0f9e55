// Macro replay through the keypad's Run key: writes a macro file of LINES lines (default one
// million) of the same keystrokes, shows the keypad, lets its first paint happen (the About
// box it opens is closed), then times one run of the file and reports keys per second. Each
// line counts its characters plus the ENTER that ends it.
//
//   macro_replay [LINES] [LINE]        LINE defaults to "123.45+"
//
// Every modal window that opens during the run (a message box, a dialog) is closed and
// reported, and the run counts as failed: the figure is then not worth anything.

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/abacord.h"
#include "shell/platform/services.h"

namespace {

int ClosedModals = 0;

void CloseAnyModal() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        ++ClosedModals;
    }
}

// Runs the event loop for a while, so that the keypad is shown and painted.
void LetTheWindowSettle() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

bool WriteMacro(const std::string& path, long lines, const std::string& line) {
    std::ofstream out(path, std::ios::binary);
    for (long i = 0; i < lines; ++i) out << line << '\n';
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const long lines = argc > 1 ? std::atol(argv[1]) : 1000000;
    const std::string line = argc > 2 ? argv[2] : "123.45+";
    if (lines < 1 || line.size() > 79) {
        std::fprintf(stderr, "usage: macro_replay [LINES] [LINE of at most 79 characters]\n");
        return 2;
    }

    QTemporaryDir folder;
    const std::string path = folder.filePath("replay.abk").toStdString();
    if (!folder.isValid() || !WriteMacro(path, lines, line)) {
        std::fprintf(stderr, "macro_replay: cannot write %s\n", path.c_str());
        return 1;
    }

    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &CloseAnyModal);
    closer.start(10);

    TAbacord calc;
    if (!calc.Create()) return 1;
    calc.Show();
    LetTheWindowSettle();
    const int modalsBeforeRun = ClosedModals;

    FileName = path;
    calc.Loaded = 1;
    const auto start = std::chrono::steady_clock::now();
    calc.Process(92);  // the Run key
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    bool worthless = ClosedModals != modalsBeforeRun;
    if (worthless) std::fprintf(stderr, "macro_replay: a modal window opened during the run\n");
    // Lines of a running total leave LINES times the line's sum; other lines are not checked.
    if (line == "123.45+") {
        const long double expected = 123.45L * static_cast<long double>(lines);
        const double error = std::fabs(static_cast<double>(stack.X - expected));
        if (!(error <= 1e-9 * static_cast<double>(expected))) {
            std::fprintf(stderr,
                         "macro_replay: X = %.10Lg after the run, not %.10Lg: the macro did not "
                         "run as it should (or the Run key does not work in this build)\n",
                         stack.X, expected);
            worthless = true;
        }
    }
    const long double keys =
        static_cast<long double>(lines) * static_cast<long double>(line.size() + 1);
    if (worthless) {
        std::printf("macro_replay: %ld lines of \"%s\": no figure, the run failed\n", lines,
                    line.c_str());
    } else {
        std::printf("macro_replay: %ld lines of \"%s\" in %.3f s: %.3f M keys/s\n", lines,
                    line.c_str(), seconds, static_cast<double>(keys / seconds / 1e6));
    }
    return worthless ? 1 : 0;
}
