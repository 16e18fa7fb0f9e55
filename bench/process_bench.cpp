// Key throughput of the dispatcher, on the calculator alone and on the keypad window, and the
// cost of formatting and showing alone.
//
// The two workloads that bench/dc_compare.sh also gives to dc are built by SumKeys and
// ScientificKeys below; keys per second counts the calculator's key codes.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "core/engine/abacord.h"
#include "core/history/history.h"
#include "core/terms/keys.h"
#include "platform/pressed_look.h"
#include "platform/unattended_run.h"
#include "shell/abacord_window.h"

namespace {

constexpr char ShiftKey = static_cast<char>(154);
constexpr char SqrtKey = static_cast<char>(207);  // a picture key: it flashes
constexpr int Repeats = 100;                      // rounds of a workload between stack resets

// A panel that shows nothing and answers Cancel: the calculator's own work is all that counts.
class QuietPanel : public Panel {
  public:
    void ShowDisplay(const char*) override {}
    void ShowIndicator(Indicator, const char*) override {}
    void FlashPictureKey(unsigned char) override {}
    void ShowMessage(const char*, const char*, MessageIcon) override {}
    void ShowAbout() override {}
    bool AskExponent(int16_t&) override { return false; }
    bool AskRegister(RegisterUse, int&) override { return false; }
    bool AskPreferences(Preferences&) override { return false; }
    bool AskMacroFile(std::string&) override { return false; }
    void PutClipboardText(const char*) override {}
    std::optional<std::string> TakeClipboardText() override { return std::nullopt; }
    void MacroRunStarts() override {}
    void MacroRunEnds() override {}
};

TAbacordWindow& Keypad() {
    static TAbacordWindow* keypad = [] {
        auto* k = new TAbacordWindow;
        k->Create();
        return k;
    }();
    return *keypad;
}

// The calculator of the keypad window, which shows every key.
TAbacord& Calculator() {
    return Keypad().calc;
}

// A calculator with no window at all.
TAbacord& CalculatorAlone() {
    static QuietPanel* panel = new QuietPanel;
    static TAbacord* calc = new TAbacord(*panel);
    return *calc;
}

// A calculator with no window, each key an action of its history, as the keypad gives it.
struct CalculatorWithHistory {
    QuietPanel quiet;
    ShownPanel shown{quiet};
    TAbacord calc{shown};
    History history{calc, shown};
};

CalculatorWithHistory& AloneWithHistory() {
    static CalculatorWithHistory* alone = new CalculatorWithHistory;
    return *alone;
}

std::string Repeated(const std::string& round) {
    std::string keys;
    for (int i = 0; i < Repeats; ++i) keys += round;
    return keys;
}

// A running total: 123.45 + 123.45 + ...
std::string SumKeys() {
    return Repeated("123.45+");
}

// Each round adds ((sqrt(123.45) x 2.5 / 1.5)^2 - 7.25) to the running total.
std::string ScientificKeys() {
    return Repeated(std::string("123.45") + SqrtKey + "2.5*1.5/" + ShiftKey + SqrtKey + "7.25-+");
}

void StartAfresh(TAbacord& calc) {
    stack = Tstack{};
    calc.Process(KeyCode::Clx);  // Clx closes any open entry
}

void RunKeys(benchmark::State& state, const std::string& keys, TAbacord& calc = Calculator()) {
    for (auto _ : state) {
        for (char k : keys) calc.Process(static_cast<unsigned char>(k));
        StartAfresh(calc);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

void BM_ProcessSum(benchmark::State& state) {
    RunKeys(state, SumKeys());
}

void BM_ProcessAloneSum(benchmark::State& state) {
    RunKeys(state, SumKeys(), CalculatorAlone());
}

// The same keys, each taken as an action: the whole calculator kept for undo before it, and
// a line of the tape after it (the history full, as after a long session, once warmed up).
void RunKeysAsActions(benchmark::State& state, const std::string& keys, History& history,
                      TAbacord& calc, std::function<void()> after = {}) {
    for (auto _ : state) {
        for (char k : keys) {
            history.Key(static_cast<unsigned char>(k));
            if (after) after();
        }
        StartAfresh(calc);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

void BM_ProcessAloneSumWithHistory(benchmark::State& state) {
    RunKeysAsActions(state, SumKeys(), AloneWithHistory().history, AloneWithHistory().calc);
}

void BM_ProcessAloneScientificWithHistory(benchmark::State& state) {
    RunKeysAsActions(state, ScientificKeys(), AloneWithHistory().history, AloneWithHistory().calc);
}

// On the keypad window, with its menu's Undo and Redo and the tape window following.
void BM_ProcessScientificWithHistory(benchmark::State& state) {
    TAbacordWindow& keypad = Keypad();
    RunKeysAsActions(state, ScientificKeys(), keypad.history, keypad.calc,
                     [&keypad] { keypad.HistoryChanged(); });
}

void BM_ProcessAloneScientific(benchmark::State& state) {
    RunKeys(state, ScientificKeys(), CalculatorAlone());
}

void BM_ProcessScientific(benchmark::State& state) {
    RunKeys(state, ScientificKeys());
}

// The same keys as a macro gives them: no holds, and the window presented once a frame.
void BM_ProcessScientificInARun(benchmark::State& state) {
    const UnattendedRun run;
    RunKeys(state, ScientificKeys());
}

// A mix of digits, ENTER, the four operators, change of sign and roll down.
void BM_ProcessMix(benchmark::State& state) {
    RunKeys(state, "12.5\r3*7-\r2/9'+(4\r8*(\r1.5-");
}

void BM_SetDisplay(benchmark::State& state) {
    TAbacord& calc = Calculator();
    double v = 1234.5678;
    for (auto _ : state) {
        calc.SetDisplay(v);
        benchmark::DoNotOptimize(calc.Number);
        v += 0.001;
    }
    state.SetItemsProcessed(state.iterations());
}

// The display control alone, with a text that changes every time as it does while typing.
void BM_UpdateDisplay(benchmark::State& state) {
    TAbacord& calc = Calculator();
    const char* texts[] = {"1", "12", "123", "123.", "123.4", "123.45"};
    int i = 0;
    for (auto _ : state) {
        std::snprintf(calc.Number, sizeof calc.Number, "%s", texts[i]);
        i = (i + 1) % 6;
        calc.UpdateDisplay();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ProcessAloneSum);
BENCHMARK(BM_ProcessAloneSumWithHistory);
BENCHMARK(BM_ProcessAloneScientific);
BENCHMARK(BM_ProcessAloneScientificWithHistory);
BENCHMARK(BM_ProcessSum);
BENCHMARK(BM_ProcessScientific);
BENCHMARK(BM_ProcessScientificWithHistory);
BENCHMARK(BM_ProcessScientificInARun);
BENCHMARK(BM_ProcessMix);
BENCHMARK(BM_SetDisplay);
BENCHMARK(BM_UpdateDisplay);

// A workload's figure is only worth comparing when the keys did what they say: one round
// run from a fresh stack must leave the expected X.
void CheckWorkload(const char* name, const std::string& round, long double expected,
                   TAbacord& calc) {
    StartAfresh(calc);
    for (char k : round) calc.Process(static_cast<unsigned char>(k));
    const long double x = stack.X;
    StartAfresh(calc);
    if (std::fabs(static_cast<double>(x - expected)) >
        1e-9 * std::fabs(static_cast<double>(expected))) {
        std::fprintf(stderr,
                     "note: one round of %s left X = %.10Lg, not %.10Lg: some of its keys are "
                     "not in this build, so its figure does not compare with dc's\n",
                     name, x, expected);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    SetPressedLookHold(0);
    const long double root = std::sqrt(123.45L) * 2.5L / 1.5L;
    const std::string scientific =
        std::string("123.45") + SqrtKey + "2.5*1.5/" + ShiftKey + SqrtKey + "7.25-+";
    CheckWorkload("BM_ProcessSum", "123.45+", 123.45L, Calculator());
    CheckWorkload("BM_ProcessScientific", scientific, root * root - 7.25L, Calculator());
    CheckWorkload("BM_ProcessAloneSum", "123.45+", 123.45L, CalculatorAlone());
    CheckWorkload("BM_ProcessAloneScientific", scientific, root * root - 7.25L, CalculatorAlone());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
