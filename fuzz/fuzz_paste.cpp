// Any clipboard content pasted, after a few keys that leave the calculator in some state
// (a number half typed, an error shown). The paste either pushes the number the text begins
// with or refuses with one message and changes nothing.

#include <QAbstractButton>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/terms/c_locale.h"
#include "fuzz/byte_stream.h"
#include "fuzz/calculator_harness.h"
#include "platform/controls.h"

namespace {

constexpr char Caption[] = "Clipboard Error";
constexpr char NoText[] = "No data or incompatible data in clipboard.";
constexpr char TooMuch[] = "Too much data in Clipboard.";
constexpr char NotNumeric[] = "Data in Clipboard is not numeric.";

// The keys that may come before the paste: digits, a point, ENTER, chs and the operations
// (a division by zero shows "Error").
constexpr unsigned char Keys[] = {'0', '1', '2', '5', '9', '.', 13, 39, '+', '*', '/'};

struct Message {
    std::string caption, text;
};

// Writes down every message box and closes it with OK.
class MessageRecorder : public QObject {
  public:
    MessageRecorder() { qApp->installEventFilter(this); }
    ~MessageRecorder() override { qApp->removeEventFilter(this); }
    std::vector<Message> messages;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            messages.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
            QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
        }
        return QObject::eventFilter(watched, event);
    }
};

struct Snapshot {
    Tstack levels;
    std::string number, display;
    int lastKey;
};

std::string DisplayOf() {
    char text[256];
    GetDlgItemText(KeypadWindow(), ID_DISPLAY, text, sizeof text);
    return text;
}

Snapshot Take(TAbacord& calc) {
    return {stack, calc.Number, DisplayOf(), calc.LastKey};
}

bool SameLevels(const Tstack& a, const Tstack& b) {
    return std::memcmp(&a.X, &b.X, sizeof a.X) == 0 && std::memcmp(&a.Y, &b.Y, sizeof a.Y) == 0 &&
           std::memcmp(&a.Z, &b.Z, sizeof a.Z) == 0 && std::memcmp(&a.T, &b.T, sizeof a.T) == 0 &&
           std::memcmp(&a.S, &b.S, sizeof a.S) == 0;
}

[[noreturn]] void Fail(const char* what, const QByteArray& content, const TAbacord& calc) {
    std::fprintf(stderr, "\npasting \"%s\": %s\nNumber \"%.*s\", X %.20Lg, LastKey %d\n",
                 content.toHex(' ').constData(), what, static_cast<int>(sizeof calc.Number),
                 calc.Number, stack.X, calc.LastKey);
    std::abort();
}

// The clipboard's content in one of the forms a desktop hands text over in, or no text.
void PutOnClipboard(uint8_t form, const QByteArray& content) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* data = new QMimeData;
    switch (form % 4) {
        case 0: data->setData("text/plain", content); break;
        case 1: data->setText(QString::fromUtf8(content)); break;
        case 2: data->setText(QString::fromLatin1(content)); break;
        case 3: data->setData("application/octet-stream", content); break;
    }
    clipboard->setMimeData(data);
}

// The value of the number a text begins with once blanks are skipped, read whole however far
// its digits go; nullopt when it begins with none.
std::optional<double> LeadingValue(const std::string& text) {
    const size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string::npos) return std::nullopt;
    const std::string entry = text.substr(start);
    static const std::regex number(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
    std::smatch match;
    if (!std::regex_search(entry, match, number)) return std::nullopt;
    return DecimalTextToDouble(match.str(0).c_str());
}

// The refusal the content must give, or nullptr when a number is to be pushed.
const char* ExpectedRefusal(std::optional<double>& value) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) return NoText;
    const QString text = data->text();
    for (QChar c : text) {
        if (c.unicode() == 0 || c.unicode() > 127) return NoText;
    }
    const std::string plain = text.toStdString();
    if (plain.size() + 1 > 32) return TooMuch;
    value = LeadingValue(plain);
    if (!value.has_value() || *value == 0) return NotNumeric;
    return nullptr;
}

void CheckRefused(const char* refusal, const std::vector<Message>& messages, const Snapshot& before,
                  TAbacord& calc, const QByteArray& content) {
    if (messages.size() != 1) Fail("a refusal did not show exactly one message", content, calc);
    if (messages[0].caption != Caption || messages[0].text != refusal) {
        std::fprintf(stderr, "shown: \"%s\" / \"%s\", wanted \"%s\"\n", messages[0].caption.c_str(),
                     messages[0].text.c_str(), refusal);
        Fail("the refusal shows the wrong message", content, calc);
    }
    const Snapshot after = Take(calc);
    if (!SameLevels(after.levels, before.levels))
        Fail("a refusal changed the stack", content, calc);
    if (after.number != before.number || after.display != before.display) {
        Fail("a refusal changed the display", content, calc);
    }
    if (after.lastKey != before.lastKey) Fail("a refusal changed LastKey", content, calc);
}

void CheckPushed(double value, const std::vector<Message>& messages, const Snapshot& before,
                 TAbacord& calc, const QByteArray& content) {
    if (!messages.empty()) Fail("an accepted paste showed a message", content, calc);
    if (!(std::fabs(value) <= 1e100)) {
        if (stack.X != 0 || std::strcmp(calc.Number, "Error") != 0) {
            Fail("a number beyond the range did not give the error state", content, calc);
        }
    } else if (stack.X != static_cast<long double>(value)) {
        Fail("X is not the pasted value", content, calc);
    }
    if (stack.Y != before.levels.X || stack.Z != before.levels.Y || stack.T != before.levels.Z ||
        stack.S != before.levels.T) {
        Fail("the stack was not lifted by one level", content, calc);
    }
    if (calc.LastKey != ON) Fail("the pasted number is still open", content, calc);
    if (std::memchr(calc.Number, '\0', sizeof calc.Number) == nullptr) {
        Fail("the display text is not terminated within its buffer", content, calc);
    }
    const std::string shown = calc.Number;
    if (shown != "Error") {
        calc.SetDisplay(static_cast<double>(stack.X));
        if (shown != calc.Number) Fail("the pasted number is not shown formatted", content, calc);
    }
    if (DisplayOf() != shown) Fail("the display does not show the text", content, calc);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartOffscreenApplication();
    return 0;
}

// The first byte picks the clipboard's form, the second how many keys come first, then the
// keys; the rest is the clipboard's content.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteStream input(data, size);
    const uint8_t form = input.Next();
    const int keyCount = input.Next() % 8;
    {
        MessageRecorder recorder;
        std::unique_ptr<TAbacordWindow> keypad = FreshKeypad();
        TAbacord* calc = &keypad->calc;
        for (int i = 0; i < keyCount; ++i) calc->Process(Keys[input.Next() % sizeof Keys]);
        const size_t used = std::min<size_t>(size, 2 + keyCount);
        const QByteArray content(reinterpret_cast<const char*>(data) + used,
                                 static_cast<qsizetype>(size - used));
        PutOnClipboard(form, content);
        std::optional<double> value;
        const char* refusal = ExpectedRefusal(value);
        const Snapshot before = Take(*calc);
        recorder.messages.clear();
        calc->CMPaste();
        if (refusal != nullptr) {
            CheckRefused(refusal, recorder.messages, before, *calc, content);
        } else {
            CheckPushed(*value, recorder.messages, before, *calc, content);
        }
    }
    FinishInput();
    return 0;
}
