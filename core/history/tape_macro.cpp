/*
 * Writes the done actions of the tape as macro text, breaking lines that outgrow the reader's
 * piece, and notes along the way where a run would differ from the session. SavedMacroNote then
 * puts those findings into words for the user.
 */
#include "core/history/tape_macro.h"

#include "core/exchange/macro_pieces.h"
#include "core/terms/keys.h"

namespace {

// The room of a line: a line of a whole piece would be followed by an empty one, which
// presses ENTER once more.
constexpr size_t LineRoom = PieceLength - 1;

// SavedMacroNote names these same keys in its text, so the two lists have to change together.
bool OpensDialog(unsigned char key) {
    return key == KeyCode::Store || key == KeyCode::Recall || key == KeyCode::Eex ||
           key == KeyCode::Preferences || key == KeyCode::Load || key == KeyCode::About;
}

// A key as a macro file writes it: its escape where it has one, else its own byte.
std::string Written(unsigned char key) {
    for (const KeyRow& row : KeyTable) {
        if (row.code == key && row.escape != 0) return {'\\', row.escape};
    }
    return std::string(1, static_cast<char>(key));
}

std::string Listed(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

}  // namespace

// Undone actions are not written. With nothing done from firstAction on, the text is empty and
// trailingEnters is 1.
TapeMacro TapeAsMacro(const Tape& tape, size_t firstAction) {
    TapeMacro macro;
    size_t lineLength = 0;
    for (size_t i = firstAction; i < tape.DoneActions(); ++i) {
        const TapeAction& action = tape.Actions()[i];
        if (!action.notSaved.empty()) {
            macro.leftOut.push_back(action.text);
            continue;
        }
        // An inexact action is still written, unlike one with notSaved set; it is only listed for
        // the note.
        if (!action.exact) macro.notTheSame.push_back(action.text);
        for (const MacroStep& step : action.steps) {
            if (step.lineEnd) {
                // A carriage return right before the line feed would be read as part of it.
                if (!macro.text.empty() && macro.text.back() == '\r') {
                    macro.notTheSame.push_back(action.text);
                }
                macro.text += '\n';
                lineLength = 0;
                continue;
            }
            // Looks at steps, not actions, so a dialog key inside a recorded macro run counts too.
            if (OpensDialog(step.key)) macro.asksAgain = true;
            const std::string key = Written(step.key);
            // The key is measured as written, so a two-character escape with one place left moves
            // whole to the next line. The break comes only when another key follows, so a line
            // that exactly fills its room stays unbroken.
            if (lineLength + key.size() > LineRoom) {
                macro.text += '\n';
                lineLength = 0;
                ++macro.brokenLines;
            }
            macro.text += key;
            lineLength += key.size();
        }
    }
    // An unfinished last line gets an ENTER of its own before the one for the end of the file:
    // "12" gives 2, while "12" with a line feed gives 1.
    macro.trailingEnters = lineLength > 0 ? 2 : 1;
    return macro;
}

// The opening sentence stands in every note; each further paragraph appears only when its finding
// was made.
std::string SavedMacroNote(const TapeMacro& macro) {
    std::string note =
        "Run on a freshly started calculator, the macro repeats these actions; the end of the "
        "file presses ENTER, as every macro's does.";
    if (macro.asksAgain) {
        note +=
            "\n\nKeys that open dialogs (Sto, Rcl, eex, Preferences, Load, About) are saved as "
            "those keys: their dialogs ask again when the macro runs.";
    }
    if (!macro.leftOut.empty()) {
        note += "\n\nNot saved, as no key does what they did: " + Listed(macro.leftOut) + ".";
    }
    if (!macro.notTheSame.empty()) {
        note +=
            "\n\nRun as keys, these may not do quite what they did: " + Listed(macro.notTheSame) +
            ".";
    }
    if (macro.brokenLines > 0) {
        note += "\n\n" + std::to_string(macro.brokenLines) +
                " line(s) had no ENTER within 78 keys and were broken: each break presses "
                "ENTER there.";
    }
    return note;
}
