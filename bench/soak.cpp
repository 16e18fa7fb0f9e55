// A soak of the macro runner: CHUNKS macro files of a million random keystrokes each (ten by
// default) run one after the other through the Run key on one calculator, with the resident
// memory (VmRSS) printed before the first, after each and at the end. Memory must stay flat.
//
//   soak [CHUNKS] [SEED]
//
// The keys are any byte but those that open a dialog (About, exponent, Preferences, Recall,
// Store, Load) or end a line, and any escape but the dialogs' own (\R, \S, \e); a backslash
// is only written as the start of an escape. Lines hold 1 to 79 keystrokes. Message boxes the
// keys raise (a refused argument) are closed at once and counted. Key flashes are not held,
// so the soak measures the calculator, not the pause that makes a flash visible.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/engine/abacord.h"
#include "core/terms/keys.h"
#include "platform/pressed_look.h"
#include "shell/abacord_window.h"

namespace {

constexpr long KeysPerChunk = 1000000;
constexpr int LongestLine = 79;

class MessageCloser : public QObject {
  public:
    long closed = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            ++closed;
            QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
        }
        return QObject::eventFilter(watched, event);
    }
};

// The offscreen platform warns at every message box that it cannot pass on size hints.
void DropSizeHintWarnings(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains("does not support propagateSizeHints")) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

std::vector<std::string> Keystrokes() {
    std::vector<std::string> keys;
    const unsigned char dialogKeys[] = {65, 69, 80, 82, 83, 93};
    for (int c = 0; c < 256; ++c) {
        if (c == '\n' || c == '\r' || c == '\\' || std::memchr(dialogKeys, c, sizeof dialogKeys)) {
            continue;
        }
        keys.emplace_back(1, static_cast<char>(c));
    }
    for (const char* escape : {"!", "+", "-", "C", "H", "X", "c", "d", "f", "g", "h", "l", "o", "p",
                               "q", "r", "s", "t", "x"}) {
        keys.push_back(std::string("\\") + escape);
    }
    return keys;
}

bool WriteChunk(const std::string& path, std::mt19937& random,
                const std::vector<std::string>& keys) {
    std::ofstream out(path, std::ios::binary);
    std::uniform_int_distribution<size_t> pick(0, keys.size() - 1);
    std::uniform_int_distribution<int> lineLength(1, LongestLine);
    long written = 0;
    while (written < KeysPerChunk) {
        std::string line;
        for (int n = lineLength(random); n > 0 && written < KeysPerChunk; --n, ++written) {
            const std::string& key = keys[pick(random)];
            if (line.size() + key.size() > LongestLine) break;
            line += key;
        }
        out << line << '\n';
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    qInstallMessageHandler(DropSizeHintWarnings);
    std::setlocale(LC_NUMERIC, "C");
    SetPressedLookHold(0);
    const int chunks = argc > 1 ? std::atoi(argv[1]) : 10;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
    if (chunks < 1) {
        std::fprintf(stderr, "usage: soak [CHUNKS] [SEED]\n");
        return 2;
    }
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    const std::string path = folder.filePath("soak.abk").toStdString();

    MessageCloser closer;
    app.installEventFilter(&closer);
    TAbacordWindow keypad;
    if (!keypad.Create()) return 1;
    TAbacord& calc = keypad.calc;
    std::mt19937 random(seed);
    const std::vector<std::string> keys = Keystrokes();

    std::printf("soak: before the first chunk: VmRSS %ld KiB\n", ResidentKiB());
    const auto start = std::chrono::steady_clock::now();
    bool sound = true;
    for (int chunk = 1; chunk <= chunks; ++chunk) {
        if (!WriteChunk(path, random, keys)) {
            std::fprintf(stderr, "soak: cannot write %s\n", path.c_str());
            return 1;
        }
        FileName = path;
        calc.Loaded = 1;
        const auto chunkStart = std::chrono::steady_clock::now();
        calc.Process(KeyCode::Run);  // the Run key
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - chunkStart).count();
        const bool terminated = std::memchr(calc.Number, '\0', sizeof calc.Number) != nullptr;
        sound = sound && terminated && InRange(stack.X) && calc.shf == 0;
        std::printf("soak: after %d M keys: VmRSS %ld KiB, %.2f s, %ld message boxes, X %.6Lg%s\n",
                    chunk, ResidentKiB(), seconds, closer.closed, stack.X,
                    terminated && InRange(stack.X) ? "" : " BROKEN");
    }
    const double total =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::printf("soak: at the end: VmRSS %ld KiB, %.1f s for %d M keys\n", ResidentKiB(), total,
                chunks);
    return sound ? 0 : 1;
}
