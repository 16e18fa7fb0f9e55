// Typing that keeps up: keys sent by xdotool to the real keypad window under X, one every
// INTERVAL milliseconds (default 2), timed from the first key the window receives until its
// display is painted with the expected result. The same keystrokes can be written to GNU dc
// instead, byte by byte at the same interval, timed until dc prints its result.
//
//   typing_replay WORKLOAD [INTERVAL]        the keypad (needs DISPLAY and xdotool)
//   typing_replay --dc WORKLOAD [INTERVAL]   dc
//
// Workloads, 200 keys each, numeric-pad keys where the keypad has them:
//   mixed     1 ENTER, then 1 + 99 times        display 100.0000   push buttons and a picture key
//   buttons   1 + 100 times                     display 100.0000   push buttons only
//   pictures  F12 (Σ+) 200 times                display 200.0000   a picture key only
// dc gets the running sum of 1s in each (0, then 1+ 100 times, or 1 and 1+ 99 times), and p.
//
// The run fails, and gives no figure, when the display never shows the result (a key was
// lost or misread) or the window received another number of key presses than were sent.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/engine/abacord.h"
#include "platform/controls.h"
#include "platform/window_objects.h"
#include "shell/abacord_window.h"
#include "shell/geodex_app.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Workload {
    const char* name;
    std::vector<std::string> keys;  // X key names, as xdotool takes them
    std::string dcSetup;            // what dc gets before the first key
    std::string dcKeys;             // the same count of keystrokes for dc
    const char* display;            // what the keypad shows at the end
};

std::vector<std::string> RepeatedKeys(const std::vector<std::string>& keys, int times) {
    std::vector<std::string> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), keys.begin(), keys.end());
    return all;
}

std::string Repeated(const std::string& keys, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += keys;
    return all;
}

std::vector<Workload> Workloads() {
    std::vector<std::string> mixed = {"1", "KP_Enter"};
    const std::vector<std::string> more = RepeatedKeys({"1", "KP_Add"}, 99);
    mixed.insert(mixed.end(), more.begin(), more.end());
    return {
        {"mixed", mixed, "", "1 " + Repeated("1+", 99), "100.0000"},
        {"buttons", RepeatedKeys({"1", "KP_Add"}, 100), "0 ", Repeated("1+", 100), "100.0000"},
        {"pictures", RepeatedKeys({"F12"}, 200), "0 ", Repeated("1+", 100), "200.0000"},
    };
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Writes the keystrokes to dc one byte at a time, then "p", and waits for the printed sum.
int TypeIntoDc(const Workload& work, int interval) {
    int toDc[2], fromDc[2];
    if (pipe(toDc) != 0 || pipe(fromDc) != 0) return 1;
    const pid_t dc = fork();
    if (dc == 0) {
        dup2(toDc[0], 0);
        dup2(fromDc[1], 1);
        close(toDc[1]);
        close(fromDc[0]);
        execlp("dc", "dc", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toDc[0]);
    close(fromDc[1]);
    const std::string& setup = work.dcSetup;
    if (write(toDc[1], setup.data(), setup.size()) != static_cast<ssize_t>(setup.size())) return 1;
    Clock::time_point first{}, last{};
    for (char key : work.dcKeys) {
        if (last != Clock::time_point{}) Pause(interval);
        if (write(toDc[1], &key, 1) != 1) return 1;
        last = Clock::now();
        if (first == Clock::time_point{}) first = last;
    }
    const Clock::time_point lastKey = last;
    if (write(toDc[1], "p\n", 2) != 2) return 1;
    char answer[64] = {};
    const ssize_t got = read(fromDc[0], answer, sizeof answer - 1);
    const Clock::time_point shown = Clock::now();
    close(toDc[1]);
    waitpid(dc, nullptr, 0);
    const std::string result = got > 0 ? std::string(answer, static_cast<size_t>(got)) : "";
    if (result != "100\n") {
        std::printf("typing_replay --dc: %s: dc printed \"%s\": no figure\n", work.name,
                    result.c_str());
        return 1;
    }
    std::printf(
        "dc: %s, %zu keys at %d ms (sent in %.3f s): result %.3f s after the first key, %.4f s "
        "after the last\n",
        work.name, work.dcKeys.size(), interval, Seconds(lastKey - first), Seconds(shown - first),
        Seconds(shown - lastKey));
    return 0;
}

// What the keypad window received and showed, from the window's own thread.
class TypingWatch : public QObject {
  public:
    TypingWatch(QWindow* window, QLabel* display, const char* expected)
        : window_(window), display_(display), expected_(expected) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::KeyPress &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            if (presses++ == 0) firstKey = Clock::now();
        }
        if (watched == display_ && event->type() == QEvent::Paint && shown == Clock::time_point{} &&
            display_->text() == expected_) {
            shown = Clock::now();
        }
        return false;
    }

    int presses = 0;
    Clock::time_point firstKey{}, shown{};

  private:
    QWindow* window_;
    QLabel* display_;
    QString expected_;
};

// Runs xdotool on its own thread, so that the times of its start and end are the sender's.
struct Sender {
    std::atomic<bool> done{false};
    Clock::time_point ended{};
    int status = -1;

    void Send(const std::vector<std::string>& keys, int interval) {
        std::vector<std::string> args = {"xdotool", "key", "--delay", std::to_string(interval)};
        args.insert(args.end(), keys.begin(), keys.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) == 0) {
            waitpid(pid, &status, 0);
        }
        ended = Clock::now();
        done = true;
    }
};

int TypeIntoKeypad(int argc, char** argv, const Workload& work, int interval) {
    TGeodexApp app("Calc", argc, argv);
    tripped = 1;  // the About box of the first paint would take the keys
    app.InitInstance();
    auto* keypad = static_cast<TAbacordWindow*>(app.MainWindow);
    QWidget* top = keypad->Window()->top;
    auto* display = qobject_cast<QLabel*>(GetDlgItem(keypad->HWindow, ID_DISPLAY)->widget.data());

    // Shown, painted and holding the keyboard before the first key goes.
    const Clock::time_point settle = Clock::now() + std::chrono::milliseconds(500);
    while (Clock::now() < settle || !top->isActiveWindow()) {
        top->activateWindow();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (Clock::now() > settle + std::chrono::seconds(5)) {
            std::fprintf(stderr, "typing_replay: the keypad never got the keyboard\n");
            return 1;
        }
    }

    TypingWatch watch(top->windowHandle(), display, work.display);
    qApp->installEventFilter(&watch);
    Sender sender;
    std::thread sending([&] { sender.Send(work.keys, interval); });
    QTimer check;
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
    QObject::connect(&check, &QTimer::timeout, [&] {
        const bool shownAfterSending = sender.done && watch.shown != Clock::time_point{};
        if (shownAfterSending || Clock::now() > giveUp) QCoreApplication::quit();
    });
    check.start(5);
    QCoreApplication::exec();
    sending.join();
    qApp->removeEventFilter(&watch);

    const int sent = static_cast<int>(work.keys.size());
    if (sender.status != 0) {
        std::printf("typing_replay: %s: xdotool failed: no figure\n", work.name);
        return 1;
    }
    if (watch.shown == Clock::time_point{} || watch.presses != sent) {
        std::printf(
            "typing_replay: %s: %d keys sent, %d received, display \"%s\" (not \"%s\"): no "
            "figure\n",
            work.name, sent, watch.presses, display->text().toUtf8().constData(), work.display);
        return 1;
    }
    // The display may show the result before the sender has returned from its last pause.
    const double afterLast = Seconds(watch.shown - sender.ended);
    std::printf(
        "typing_replay: %s, %d keys at %d ms (xdotool ran %.3f s after the first key): display "
        "%s %.3f s after the first key, %.3f s after xdotool ended; %d key presses received, "
        "none lost\n",
        work.name, sent, interval, Seconds(sender.ended - watch.firstKey), work.display,
        Seconds(watch.shown - watch.firstKey), afterLast, watch.presses);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool dc = argc > 1 && std::strcmp(argv[1], "--dc") == 0;
    const int first = dc ? 2 : 1;
    const std::string name = argc > first ? argv[first] : "mixed";
    const int interval = argc > first + 1 ? std::atoi(argv[first + 1]) : 2;
    for (const Workload& work : Workloads()) {
        if (name != work.name) continue;
        return dc ? TypeIntoDc(work, interval) : TypeIntoKeypad(argc, argv, work, interval);
    }
    std::fprintf(stderr, "usage: typing_replay [--dc] mixed|buttons|pictures [INTERVAL_MS]\n");
    return 2;
}
