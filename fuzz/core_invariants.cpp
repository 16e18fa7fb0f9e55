#include "fuzz/core_invariants.h"

#include <cctype>
#include <cstring>
#include <string>

#include "engine/c_locale.h"
#include "engine/keys.h"

namespace {

constexpr char Blank[] = " ";

struct KnownMessage {
    const char* caption;
    const char* text;
    MessageIcon icon;
};

// The messages a key can show (the statistics queries and Paste are menu commands).
constexpr KnownMessage KeyMessages[] = {
    {"Trig Error", "Inverse not supported for hyperbolic functions.", MessageIcon::Stop},
    {"Trig Error", "Value must be between -1 and 1", MessageIcon::Stop},
    {"Base 10 Logarithm Error", "Number must be greater than 0.", MessageIcon::Exclamation},
    {"Natural Logarithm Error", "Number must be greater than 0.", MessageIcon::Exclamation},
    {"Factorial function", "Input must be integer.  Gamma function not supported.",
     MessageIcon::Stop},
    {"ERROR", "Square root of negative number not allowed.", MessageIcon::Exclamation},
    {"EEX", "Power not selected.", MessageIcon::Asterisk},
    {"File Error", "Unable to open file", MessageIcon::Exclamation},
    {"Run Error", "No Macro has been loaded.", MessageIcon::Exclamation},
};

constexpr char MacroErrorCaption[] = "Macro Error";
constexpr char BadDataPrefix[] = "Bad data at line ";

// "Bad data at line " and a line number from 1, with no leading zero.
bool IsBadDataText(const std::string& text) {
    const size_t prefix = sizeof BadDataPrefix - 1;
    if (text.compare(0, prefix, BadDataPrefix) != 0 || text.size() == prefix) return false;
    if (text[prefix] == '0') return false;
    for (size_t i = prefix; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
    }
    return true;
}

bool IsKeyMessage(const RecordedMessage& m) {
    if (m.caption == MacroErrorCaption) {
        return m.icon == MessageIcon::Exclamation && IsBadDataText(m.text);
    }
    for (const KnownMessage& known : KeyMessages) {
        if (m.caption == known.caption && m.text == known.text && m.icon == known.icon) {
            return true;
        }
    }
    return false;
}

const char* BrokenDisplay(TAbacord& calc, const AnsweringPanel& panel) {
    if (std::memchr(calc.Number, '\0', sizeof calc.Number) == nullptr) {
        return "the display text is not terminated within its buffer";
    }
    if (calc.Number[0] == '\0') return "the display text is empty";
    if (panel.display != calc.Number) return "the display does not show the display text";
    if (calc.LastKey == OFF) {
        long double entry = 0;
        calc.ConvertToDouble(entry);
        if (entry != DecimalTextToDouble(calc.Number)) {
            return "the open entry is not worth what the display shows";
        }
    }
    return nullptr;
}

const char* BrokenIndicators(const TAbacord& calc, const AnsweringPanel& panel) {
    if (panel.shiftText != (calc.shf != 0 ? "SHIFT" : Blank)) {
        return "the SHIFT indicator disagrees with the prefix";
    }
    if (panel.hyperbolicText != (calc.hyp != 0 ? "HYP" : Blank)) {
        return "the HYP indicator disagrees with the prefix";
    }
    return nullptr;
}

// The modes are the start's until preferences are chosen; an accepted exponent switches to
// the scientific form without telling the format indicator.
const char* BrokenModes(const AnsweringPanel& panel) {
    const Preferences& chosen = panel.preferences;
    if (Mode != chosen.mode || FIX != chosen.digits) return "the modes are not those chosen";
    if (DisplayMode != (panel.exponentSincePreferences ? SCIENTIFIC : chosen.displayMode)) {
        return "the display format is not the one chosen";
    }
    if (panel.angleText != chosen.modeString) {
        return "the angle indicator does not show the angle mode";
    }
    if (panel.formatText != chosen.dispString) {
        return "the format indicator does not show the format chosen";
    }
    return nullptr;
}

const char* BrokenPanelRecord(const AnsweringPanel& panel) {
    if (panel.runDepth != 0) return "a macro run started and did not end";
    for (unsigned char key : panel.flashes) {
        if (!IsPictureKey(key)) return "a flash of a key that is no picture key";
    }
    for (const RecordedMessage& m : panel.messages) {
        if (!IsKeyMessage(m)) return "a message that no key shows";
    }
    if (!panel.unanswered.empty()) return "a question asked of no answer";
    return nullptr;
}

}  // namespace

bool IsPictureKey(unsigned char key) {
    return key == KeyCode::Enter || key == KeyCode::RollDown || key == KeyCode::SquareRoot ||
           key == KeyCode::SigmaPlus || key == KeyCode::SigmaMinus;
}

const char* BrokenInvariant(TAbacord& calc, const AnsweringPanel& panel) {
    if (const char* broken = BrokenDisplay(calc, panel)) return broken;
    if (const char* broken = BrokenIndicators(calc, panel)) return broken;
    if (const char* broken = BrokenModes(panel)) return broken;
    // The closing steps of every key put X back within the calculator's range.
    if (!InRange(stack.X)) return "X is beyond 1e100 or not a number";
    if (calc.IsOperator == 1 && calc.LastKey != ON) {
        return "an entry is open after a one-operand key";
    }
    return BrokenPanelRecord(panel);
}

const char* BrokenRegisters(const double (&before)[20], const std::vector<StoreAnswer>& stores) {
    double expected[20];
    std::memcpy(expected, before, sizeof expected);
    for (const StoreAnswer& store : stores) expected[store.reg] = store.value;
    if (std::memcmp(expected, Reg, sizeof Reg) != 0) {
        return "a register changed other than by a Store answered";
    }
    return nullptr;
}
