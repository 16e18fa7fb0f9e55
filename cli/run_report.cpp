#include "cli/run_report.h"

#include <cstdio>

#include "display/display_text.h"
#include "display/full_text.h"

namespace {

struct Level {
    const char* name;
    long double Tstack::*value;
};

// Top to bottom, as the Stack window lists them: X last, next to the display line.
constexpr Level Levels[] = {
    {"S", &Tstack::S}, {"T", &Tstack::T}, {"Z", &Tstack::Z}, {"Y", &Tstack::Y}, {"X", &Tstack::X},
};

struct Sum {
    const char* name;
    double StatisticsSums::*value;
};

constexpr Sum Sums[] = {
    {"Σx", &StatisticsSums::x},   {"Σx²", &StatisticsSums::x2}, {"Σy", &StatisticsSums::y},
    {"Σy²", &StatisticsSums::y2}, {"Σxy", &StatisticsSums::xy},
};

class Lines {
  public:
    Lines(const MacroRunResult& run, bool full) : run_(run), full_(full) {}

    template <typename Value>
    void Add(const char* name, Value value) {
        text_ += name;
        text_ += ' ';
        text_ += Text(value);
        text_ += '\n';
    }
    void AddText(const char* name, const std::string& value) {
        text_ += std::string(name) + ' ' + value + '\n';
    }
    template <typename Value>
    std::string Text(Value value) const {
        if (full_) return FullValueText(value);
        return FormatDisplayText(static_cast<double>(value), run_.displayMode, run_.digits).text;
    }
    std::string Take() { return std::move(text_); }

  private:
    const MacroRunResult& run_;
    bool full_;
    std::string text_;
};

void AddStack(Lines& lines, const MacroRunResult& run) {
    for (const Level& level : Levels) {
        // A number being typed is shown as typed, as the display shows it.
        if (level.value == &Tstack::X && !run.typed.empty()) {
            lines.AddText(level.name, run.typed);
        } else {
            lines.Add(level.name, run.stack.*level.value);
        }
    }
}

void AddRegisters(Lines& lines, const MacroRunResult& run) {
    for (int r = 0; r < static_cast<int>(std::size(run.registers)); ++r) {
        char name[16];  // room for any int, so the compiler can see nothing is cut
        std::snprintf(name, sizeof name, "R%02d", r);
        lines.Add(name, run.registers[r]);
    }
}

// The count and the sums of the statistics, then the line through the pairs while there is
// one (r while the y are not all equal), as the Stack window shows them.
void AddStatistics(Lines& lines, const MacroRunResult& run) {
    lines.AddText("n", std::to_string(run.sums.count));
    for (const Sum& sum : Sums) lines.Add(sum.name, run.sums.*sum.value);
    if (!run.line) return;
    lines.Add("slope", run.line->slope);
    lines.Add("intercept", run.line->intercept);
    if (run.line->r) lines.Add("r", *run.line->r);
}

}  // namespace

std::string RunReport(const MacroRunResult& run, const ReportChoice& choice) {
    Lines lines(run, choice.full);
    std::string text;
    if (choice.full && run.typed.empty()) {
        text = lines.Text(run.stack.X);
    } else {
        text = run.display;
    }
    text += '\n';
    if (choice.stack) AddStack(lines, run);
    if (choice.registers) {
        AddRegisters(lines, run);
        AddStatistics(lines, run);
    }
    return text + lines.Take();
}
