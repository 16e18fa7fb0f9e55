// The calculator alone, driven line by line as interleaving_test.py drives the real window, so
// that the test knows which dialogs and messages each action opens and what the window must
// show once its input has been taken. One line in, the answer out, ended by a line "end":
//
//   reset                     a fresh calculator, greeted by its About box as the window is
//   key CODE [ANSWER...]      a typed key or a push button: the key dispatcher
//   picture CODE [ANSWER...]  a click on a picture key: its operation alone, as the mouse runs it
//   command ID [ANSWER...]    a menu command of the calculator
//   state                     the display, the indicators, and the stack, the registers and the
//                             sums as the Stack window shows them
//
// ANSWER is reg=N, exp=N or pref=MODE,FORMAT,DIGITS: the answer to that dialog should the action
// open it; a dialog with no answer given is cancelled. After an action come the dialogs and
// messages it opened, in order, one a line: store, recall, exponent, preferences, load, about,
// or "message CAPTION".

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/display/display_text.h"
#include "core/engine/abacord.h"
#include "core/terms/keys.h"
#include "resources/calculator_commands.h"
#include "resources/window_ids.h"
#include "tests/support/recording_panel.h"

namespace {

// A recording panel that also keeps the order in which dialogs and messages came.
class OraclePanel : public RecordingPanel {
  public:
    std::vector<std::string> opened;

    void ShowMessage(const char* caption, const char* text, MessageIcon icon) override {
        opened.push_back(std::string("message ") + caption);
        RecordingPanel::ShowMessage(caption, text, icon);
    }
    void ShowAbout() override {
        opened.emplace_back("about");
        RecordingPanel::ShowAbout();
    }
    bool AskExponent(int16_t& exponent) override {
        opened.emplace_back("exponent");
        return RecordingPanel::AskExponent(exponent);
    }
    bool AskRegister(RegisterUse use, int& reg) override {
        opened.emplace_back(use == RegisterUse::Store ? "store" : "recall");
        return RecordingPanel::AskRegister(use, reg);
    }
    bool AskPreferences(Preferences& choice) override {
        opened.emplace_back("preferences");
        return RecordingPanel::AskPreferences(choice);
    }
    bool AskMacroFile(std::string& path) override {
        opened.emplace_back("load");
        return RecordingPanel::AskMacroFile(path);
    }
};

struct PictureKey {
    unsigned char code;
    void (TAbacord::*operation)();
};

constexpr PictureKey PictureKeys[] = {
    {KeyCode::SquareRoot, &TAbacord::Sqrt}, {KeyCode::Enter, &TAbacord::Ent},
    {KeyCode::RollDown, &TAbacord::Roll},   {KeyCode::SigmaPlus, &TAbacord::SigP},
    {KeyCode::SigmaMinus, &TAbacord::SigM},
};

std::string Shown(double value) {
    return FormatDisplayText(value, DisplayMode, FIX).text;
}

// The Stack window's rows of the levels from the top, the registers and the sums, as it shows
// them.
void PrintRows(const TAbacord& calc) {
    const std::pair<const char*, long double> levels[] = {
        {"S", stack.S}, {"T", stack.T}, {"Z", stack.Z}, {"Y", stack.Y}, {"X", stack.X}};
    for (const auto& [name, value] : levels) {
        const bool typing = std::string(name) == "X" && calc.LastKey == OFF;
        std::printf("row %s %s\n", name,
                    typing ? calc.Number : Shown(static_cast<double>(value)).c_str());
    }
    for (int r = 0; r < 20; ++r) std::printf("row R%02d %s\n", r, Shown(Reg[r]).c_str());
    const std::pair<const char*, double> sums[] = {{"n", static_cast<double>(calc.sumcount)},
                                                   {"Σx", calc.sumx},
                                                   {"Σx²", calc.sumx2},
                                                   {"Σy", calc.sumy},
                                                   {"Σy²", calc.sumy2},
                                                   {"Σxy", calc.sumxy}};
    for (const auto& [name, value] : sums) std::printf("row %s %s\n", name, Shown(value).c_str());
}

void PrintState(const TAbacord& calc, const OraclePanel& panel) {
    std::printf("display %s\n", panel.display.c_str());
    const std::pair<Indicator, const char*> indicators[] = {
        {Indicator::AngleMode, "Angle mode"},
        {Indicator::DisplayFormat, "Display format"},
        {Indicator::Hyperbolic, "Hyperbolic"},
        {Indicator::Shift, "Shift"}};
    for (const auto& [which, description] : indicators) {
        std::printf("indicator %s=%s\n", description, panel.indicators.at(which).c_str());
    }
    PrintRows(calc);
}

// Queues the answers the line gives, one of each kind at most.
void QueueAnswers(std::istringstream& words, OraclePanel& panel) {
    std::string answer;
    while (words >> answer) {
        const std::string kind = answer.substr(0, answer.find('='));
        const std::string value = answer.substr(answer.find('=') + 1);
        if (kind == "reg") {
            panel.registerAnswers.emplace_back(std::stoi(value));
        } else if (kind == "exp") {
            panel.exponentAnswers.emplace_back(static_cast<int16_t>(std::stoi(value)));
        } else if (kind == "pref") {
            int mode = 0, format = 0, digits = 0;
            std::sscanf(value.c_str(), "%d,%d,%d", &mode, &format, &digits);
            panel.preferencesAnswers.emplace_back(
                PreferencesOf(static_cast<TMode>(mode), static_cast<TDisplayMode>(format), digits));
        }
    }
}

// Every answer not taken is dropped: it belonged to a dialog the action did not open.
void DropAnswers(OraclePanel& panel) {
    panel.registerAnswers.clear();
    panel.exponentAnswers.clear();
    panel.preferencesAnswers.clear();
}

bool Act(const std::string& what, unsigned code, TAbacord& calc) {
    if (what == "key") {
        calc.Process(static_cast<unsigned char>(code));
        return true;
    }
    if (what == "picture") {
        for (const PictureKey& key : PictureKeys) {
            if (key.code != code) continue;
            (calc.*key.operation)();
            return true;
        }
    }
    if (what == "command") {
        for (const CalculatorCommand& command : CalculatorCommands) {
            if (command.id != static_cast<unsigned>(code)) continue;
            (calc.*command.handler)();
            return true;
        }
    }
    return false;
}

}  // namespace

int main() {
    std::unique_ptr<OraclePanel> panel;
    std::unique_ptr<TAbacord> calc;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "reset") {
            calc.reset();
            panel = std::make_unique<OraclePanel>();
            calc = std::make_unique<TAbacord>(*panel);
            calc->Process(KeyCode::About);  // the window's first paint
        } else if (calc == nullptr) {
            std::fprintf(stderr, "interleaving_oracle: reset first\n");
            return 2;
        } else if (what == "state") {
            PrintState(*calc, *panel);
        } else {
            unsigned code = 0;
            words >> code;
            QueueAnswers(words, *panel);
            if (!Act(what, code, *calc)) {
                std::fprintf(stderr, "interleaving_oracle: no such action: %s\n", line.c_str());
                return 2;
            }
            DropAnswers(*panel);
        }
        for (const std::string& opened : panel->opened) std::printf("%s\n", opened.c_str());
        panel->opened.clear();
        std::printf("end\n");
        std::fflush(stdout);
    }
    return 0;
}
