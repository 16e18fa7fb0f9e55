/*
 * Compares the calculator's state, held partly in globals such as Mode, FIX and Reg, with what the
 * panel recorded of it. BrokenInvariant runs the state checks in turn and returns the first broken
 * rule's text, or nullptr when all hold. BrokenRegisters stands apart because it needs a copy of
 * the registers taken before the key or run. The checks report by return value and leave stopping
 * to the caller.
 */
#include "fuzz/core_invariants.h"

#include <cstring>
#include <string>

#include "core/terms/c_locale.h"
#include "core/terms/keys.h"
#include "core/terms/messages.h"

namespace {

// An indicator that is off must hold exactly one space; an empty text counts as a disagreement.
constexpr char Blank[] = " ";

// A row of the table of messages, with a line number from 1 where the row takes one.
bool IsTableMessage(const RecordedMessage& m) {
    for (const MessageRow& row : Messages) {
        if (m.caption != row.caption || m.icon != row.icon) continue;
        if (row.name != MessageName::BadData) {
            if (m.text == row.text) return true;
            continue;
        }
        const size_t digits = m.text.find_last_not_of("0123456789") + 1;
        // Eighteen digits always fit in an int64_t, so std::stoll below cannot throw for a longer
        // number.
        if (digits == m.text.size() || m.text.size() - digits > 18) continue;
        const int64_t line = std::stoll(m.text.substr(digits));
        // Rebuilding the whole text from the number checks the words before it too.
        if (line >= 1 && m.text == MessageText(MessageName::BadData, line)) return true;
    }
    return false;
}

const char* BrokenDisplay(TAbacord& calc, const AnsweringPanel& panel) {
    // This must come first: the comparisons below read Number as a C string and would run past the
    // buffer without a terminator.
    if (std::memchr(calc.Number, '\0', sizeof calc.Number) == nullptr) {
        return "the display text is not terminated within its buffer";
    }
    if (calc.Number[0] == '\0') return "the display text is empty";
    if (panel.display != calc.Number) return "the display does not show the display text";
    // LastKey at OFF marks an entry still being typed, whose value is worked out from the entry
    // and compared with the text's.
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
    // Flashes and messages are those since the caller last cleared the lists, so after a macro
    // they cover the whole run.
    if (panel.runDepth != 0) return "a macro run started and did not end";
    for (unsigned char key : panel.flashes) {
        if (!IsPictureKey(key)) return "a flash of a key that is no picture key";
    }
    for (const RecordedMessage& m : panel.messages) {
        if (!IsTableMessage(m)) return "a message that is no row of the table";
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
    // Replayed in order, so the last Store to a register wins: 1.5 then 2 into register 3 expects
    // 2. Each reg must be 0 to 19, as it is not checked here.
    for (const StoreAnswer& store : stores) expected[store.reg] = store.value;
    // Comparing bytes lets an unchanged NaN pass and tells -0 from 0, which == would not.
    if (std::memcmp(expected, Reg, sizeof Reg) != 0) {
        return "a register changed other than by a Store answered";
    }
    return nullptr;
}
