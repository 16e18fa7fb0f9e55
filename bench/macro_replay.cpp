// Macro replay through the keypad's Run key: writes a macro file of LINES lines (default one
// million) of the same keystrokes, shows the keypad, lets its first paint happen (the About
// box it opens is closed), then times one run of the file and reports keys per second. Each
// line counts its keystrokes (a backslash and its character are one) plus the ENTER that
// ends it.
//
//   macro_replay [LINES] [LINE] [stack]    LINE defaults to "123.45+"
//
// The Run key is clicked as a user clicks it: one action of the keypad's history (the
// calculator kept for undo before it, the file's keys read for the tape, a line of the tape
// after it), its run going on in slices with the event loop's turn between them. With "stack"
// the stack window is open during the run; it reports how many times the window drew its rows
// meanwhile, which is at most once a frame.
//
// Every modal window that opens during the run (a message box, a dialog) is closed and
// reported, and the run counts as failed: the figure is then not worth anything. So does a
// known line (the sum or the scientific workload) that leaves the wrong X.

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/engine/abacord.h"
#include "core/terms/keys.h"
#include "platform/controls.h"
#include "platform/input_router.h"
#include "platform/window_objects.h"
#include "shell/abacord_window.h"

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

// Counts the paints of a widget: for the number display, the frames in which it reached the
// screen.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    long paints = 0;
};

// Runs the event loop for a while, so that the keypad is shown and painted.
void LetTheWindowSettle() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

// The keystrokes of a macro line: a backslash starts a two-character escape.
long KeysOf(const std::string& line) {
    long keys = 0;
    for (std::size_t i = 0; i < line.size(); ++i, ++keys) {
        if (line[i] == '\\') ++i;
    }
    return keys;
}

// What each line of a known workload adds to the running total in X; NaN for other lines.
long double AddedByEachLine(const std::string& line) {
    if (line == "123.45+") return 123.45L;
    if (line == "123.45\\q2.5*1.5/\\f\\q7.25-+") {
        const long double root = std::sqrt(123.45L) * 2.5L / 1.5L;
        return root * root - 7.25L;
    }
    return NAN;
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
    const bool stackWindow = argc > 3 && std::string(argv[3]) == "stack";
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

    TAbacordWindow keypad;
    if (!keypad.Create()) return 1;
    keypad.Show();
    TAbacord& calc = keypad.calc;
    PaintCounter rowPaints;
    if (stackWindow) {
        TMessage open;
        keypad.CMStackWindow(open);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* rows = window->findChild<QAbstractItemView*>()) {
                rows->viewport()->installEventFilter(&rowPaints);
            }
        }
    }
    LetTheWindowSettle();
    const int modalsBeforeRun = ClosedModals;
    rowPaints.paints = 0;

    PaintCounter displayPaints;
    GetDlgItem(keypad.HWindow, ID_DISPLAY)->widget->installEventFilter(&displayPaints);
    FileName = path;
    calc.Loaded = 1;
    const auto start = std::chrono::steady_clock::now();
    // The Run key clicked: one action of the keypad's history, its run in slices with the
    // event loop's turn between them, as a user runs a file.
    keypad.Window()->Notify(KeyCode::Run, BN_CLICKED, GetDlgItem(keypad.HWindow, KeyCode::Run));
    while (KeyInHand()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long framesDuringRun = displayPaints.paints;

    bool worthless = ClosedModals != modalsBeforeRun;
    if (worthless) std::fprintf(stderr, "macro_replay: a modal window opened during the run\n");
    // Lines of a known workload leave LINES times the line's sum; other lines are not checked.
    const long double added = AddedByEachLine(line);
    if (!std::isnan(added)) {
        const long double expected = added * static_cast<long double>(lines);
        const double error = std::fabs(static_cast<double>(stack.X - expected));
        if (!(error <= 1e-9 * std::fabs(static_cast<double>(expected)))) {
            std::fprintf(stderr,
                         "macro_replay: X = %.10Lg after the run, not %.10Lg: the macro did not "
                         "run as it should (or the Run key does not work in this build)\n",
                         stack.X, expected);
            worthless = true;
        }
    }
    const long double keys =
        static_cast<long double>(lines) * static_cast<long double>(KeysOf(line) + 1);
    if (worthless) {
        std::printf("macro_replay: %ld lines of \"%s\": no figure, the run failed\n", lines,
                    line.c_str());
    } else {
        std::printf(
            "macro_replay: %ld lines of \"%s\"%s in %.3f s: %.3f M keys/s; the display was "
            "painted %ld times during the run\n",
            lines, line.c_str(), stackWindow ? " with the stack window open" : "", seconds,
            static_cast<double>(keys / seconds / 1e6), framesDuringRun);
        if (stackWindow) {
            std::printf("macro_replay: the stack window drew its rows %ld times during the run\n",
                        rowPaints.paints);
        }
    }
    return worthless ? 1 : 0;
}
