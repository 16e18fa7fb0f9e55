#include "cli/run_report.h"

#include <cstdio>
#include <optional>

#include "cli/plain_number.h"
#include "core/display/display_text.h"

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
    double PairSums::*value;
};

constexpr Sum Sums[] = {
    {"Σx", &PairSums::sumx},   {"Σx²", &PairSums::sumx2}, {"Σy", &PairSums::sumy},
    {"Σy²", &PairSums::sumy2}, {"Σxy", &PairSums::sumxy},
};

constexpr int RegisterCount = std::size(TRegisters{}.values);
constexpr char LineNames[][10] = {"slope", "intercept", "r"};

// The lines of a report; with no run, each name stands alone.
class Lines {
  public:
    Lines(const MacroRunResult* run, bool full) : run_(run), full_(full) {}

    bool HasRun() const { return run_ != nullptr; }
    bool Full() const { return full_; }
    const MacroRunResult& Run() const { return *run_; }

    template <typename Value>
    std::string Text(Value value) const {
        if (full_) return PlainNumberText(value);
        return FormatDisplayText(static_cast<double>(value), run_->state.DisplayMode,
                                 run_->state.FIX)
            .text;
    }
    template <typename Value>
    void Add(const char* name, Value value) {
        AddText(name, Text(value));
    }
    void AddText(const char* name, const std::string& value) {
        text_ += name;
        text_ += ' ';
        text_ += value;
        text_ += '\n';
    }
    void AddName(const char* name) {
        text_ += name;
        text_ += '\n';
    }
    std::string Take() { return std::move(text_); }

  private:
    const MacroRunResult* run_;
    bool full_;
    std::string text_;
};

void AddStack(Lines& lines) {
    for (const Level& level : Levels) {
        if (!lines.HasRun()) {
            lines.AddName(level.name);
        } else if (level.value == &Tstack::X && lines.Run().state.IsTyping()) {
            // A number being typed: as the display shows it, or in full what it is worth.
            if (lines.Full()) {
                lines.Add(level.name, lines.Run().typedValue);
            } else {
                lines.AddText(level.name, lines.Run().state.Number);
            }
        } else {
            lines.Add(level.name, lines.Run().state.stack.*level.value);
        }
    }
}

void AddRegisters(Lines& lines) {
    for (int r = 0; r < RegisterCount; ++r) {
        char name[16];  // room for any int, so the compiler can see nothing is cut
        std::snprintf(name, sizeof name, "R%02d", r);
        if (lines.HasRun()) {
            lines.Add(name, lines.Run().state.Reg.values[r]);
        } else {
            lines.AddName(name);
        }
    }
}

// The count and the sums of the statistics, then the line through the pairs (r while the y are
// not all equal), whose lines stay as names alone while there is none, as the Stack window's
// rows stay blank.
void AddStatistics(Lines& lines) {
    if (!lines.HasRun()) {
        lines.AddName("n");
        for (const Sum& sum : Sums) lines.AddName(sum.name);
        for (const char* name : LineNames) lines.AddName(name);
        return;
    }
    const MacroRunResult& run = lines.Run();
    const PairSums sums = run.state.Sums();
    lines.AddText("n", std::to_string(sums.count));
    for (const Sum& sum : Sums) lines.Add(sum.name, sums.*sum.value);
    const std::optional<double> values[] = {
        run.line ? std::optional(run.line->slope) : std::nullopt,
        run.line ? std::optional(run.line->intercept) : std::nullopt,
        run.line ? run.line->r : std::nullopt,
    };
    for (std::size_t i = 0; i < std::size(LineNames); ++i) {
        if (values[i]) {
            lines.Add(LineNames[i], *values[i]);
        } else {
            lines.AddName(LineNames[i]);
        }
    }
}

std::string Report(const MacroRunResult* run, const ReportChoice& choice) {
    Lines lines(run, choice.full);
    std::string text;
    if (run != nullptr && choice.full) {
        // In full, what X holds or what the number being typed is worth: a value, never text.
        text = lines.Text(run->state.IsTyping() ? run->typedValue : run->state.stack.X);
    } else if (run != nullptr) {
        text = run->display;
    }
    text += '\n';
    if (choice.stack) AddStack(lines);
    if (choice.registers) {
        AddRegisters(lines);
        AddStatistics(lines);
    }
    return text + lines.Take();
}

}  // namespace

std::string RunReport(const MacroRunResult& run, const ReportChoice& choice) {
    return Report(&run, choice);
}

std::string NoRunReport(const ReportChoice& choice) {
    return Report(nullptr, choice);
}
