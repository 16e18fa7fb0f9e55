// Key throughput of the dispatcher, and the cost of formatting alone.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>
#include <string>

#include "engine/abacord.h"
#include "shell/platform/services.h"

namespace {

TAbacord& Calculator() {
    static TAbacord* calc = [] {
        auto* c = new TAbacord;
        c->Create();
        return c;
    }();
    return *calc;
}

void RunKeys(benchmark::State& state, const std::string& keys) {
    TAbacord& calc = Calculator();
    for (auto _ : state) {
        for (char k : keys) calc.Process(static_cast<unsigned char>(k));
        stack = Tstack{};
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}

// Digits, point and + repeated, as a running total.
void BM_ProcessSum(benchmark::State& state) {
    RunKeys(state, "123.45+123.45+123.45+123.45+");
}

// A realistic mix: digits, ENTER, the four operators, change of sign and roll down.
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

BENCHMARK(BM_ProcessSum);
BENCHMARK(BM_ProcessMix);
BENCHMARK(BM_SetDisplay);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    SetPressedLookHold(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
