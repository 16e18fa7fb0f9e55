// Any sequence of key codes into the dispatcher of the calculator alone, on the recording
// panel, the questions the keys ask answered from the same input (see answering_panel.h).
// After every key the calculator and what the panel shows of it must still hold together.
// The whole-window target fuzz_keys drives the same keys through the real dialogs.
//
// Then the same keys without those that open dialogs, each picture key at an odd place
// clicked as the mouse does it, some keys after SHIFT typed with the Shift key still held, and
// a Copy now and then, are taken as a session's actions, each undone and redone as it is taken
// (a Copy, and whatever changed nothing, must take no step); its tape saved as a macro and run
// by the Run key on a freshly started calculator must leave it as the session did (then
// pressed ENTER as the end of a macro file does), whenever the saved macro says it repeats the
// actions exactly. Before that the whole session is undone, which must give the fresh
// calculator back, and redone, which must give its end again.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/history/history.h"
#include "core/history/tape_macro.h"
#include "core/terms/keys.h"
#include "fuzz/answering_panel.h"
#include "fuzz/byte_stream.h"
#include "fuzz/core_invariants.h"
#include "fuzz/failure.h"
#include "fuzz/private_macro_file.h"
#include "tests/support/recording_panel.h"

namespace {

// The macro Load can pick: picture keys, SHIFT across a line end, the keys that ask
// questions (their answers read from the input too) and a Load inside the run.
constexpr char Macro[] = "1.5\\q\\r\\+\\-\nA\\fE7\nS\\s\nRP]\n";

const PrivateMacroFile& MacroFile() {
    static const PrivateMacroFile file;
    return file;
}

// The file the session's tape is saved to.
const PrivateMacroFile& SavedTapeFile() {
    static const PrivateMacroFile file;
    return file;
}

// An ENTER is pressed after so many keys without one, so that no line of the saved macro is
// broken: a key takes at most four characters there (a picture key clicked with SHIFT armed
// is its escape and SHIFT's). It comes after a digit: an ENTER with a number being typed always
// changes something, and so always ends the line (one that changes nothing is no action).
constexpr size_t KeysWithoutEnter = 19;

bool OpensDialogOrRuns(unsigned char key) {
    return key == KeyCode::Store || key == KeyCode::Recall || key == KeyCode::Eex ||
           key == KeyCode::Preferences || key == KeyCode::Load || key == KeyCode::About ||
           key == KeyCode::Run;
}

void PictureKeyByMouse(History& history, unsigned char key) {
    switch (key) {
        case KeyCode::Enter: history.PictureKey(key, &TAbacord::Ent); break;
        case KeyCode::RollDown: history.PictureKey(key, &TAbacord::Roll); break;
        case KeyCode::SquareRoot: history.PictureKey(key, &TAbacord::Sqrt); break;
        case KeyCode::SigmaPlus: history.PictureKey(key, &TAbacord::SigP); break;
        default: history.PictureKey(key, &TAbacord::SigM); break;
    }
}

// The calculator as both must leave it; the macro file loaded is the one difference.
CalculatorState Compared(const TAbacord& calc, const ShownPanel& shown) {
    CalculatorState state = CalculatorState::Of(calc, shown);
    state.calculator.FileName.clear();
    state.calculator.Loaded = 0;
    return state;
}

// The keys taken as a session's actions, each checked as it is taken: one that changed
// something is one step, undone to what the calculator was before it (before the Shift key
// held for it) and redone to what it left; one that changed nothing, a Copy among them, is no
// step at all.
class CheckedSession {
  public:
    CheckedSession() : shown(panel), calc(shown), history(calc, shown) {}

    void Key(unsigned char key, History::ShiftKey shift) {
        const bool joinsShift =
            shift == History::ShiftKey::Held && key != KeyCode::Shift && lastStepWasShift_;
        const CalculatorState before = Take(joinsShift, [&] { history.Key(key, shift); });
        if (stepTaken_ || joinsShift) lastStepWasShift_ = key == KeyCode::Shift && stepTaken_;
        if (lastStepWasShift_) beforeShift_ = before;
    }
    void PictureKey(unsigned char key) {
        Take(false, [&] { PictureKeyByMouse(history, key); });
        if (stepTaken_) lastStepWasShift_ = false;
    }
    void Copy() {
        Take(false, [&] { history.Command("Copy", &TAbacord::CMCut); });
        if (stepTaken_) Fail("a Copy took a step");
    }

    void Fail(const char* what) const { FailAfterKeys(what, keys, calc); }

    RecordingPanel panel;
    ShownPanel shown;
    TAbacord calc;
    History history;
    std::string keys;  // as taken, for the report

  private:
    // The calculator from before the action.
    template <class Action>
    CalculatorState Take(bool joinsShift, Action action) {
        const CalculatorState before = CalculatorState::Of(calc, shown);
        const CalculatorState undoneTo = joinsShift ? beforeShift_ : before;
        const size_t done = history.tape().DoneActions();
        action();
        const CalculatorState after = CalculatorState::Of(calc, shown);
        stepTaken_ = !(after == undoneTo);
        const size_t expected = done + (stepTaken_ ? 1 : 0) - (joinsShift ? 1 : 0);
        if (history.tape().DoneActions() != expected) {
            Fail(stepTaken_ ? "a change took no step, or two" : "what changed nothing took a step");
        }
        // Undone and redone here, a Shift key's step would no longer be the last one taken.
        if (!stepTaken_ || keys.back() == static_cast<char>(KeyCode::Shift)) return before;
        if (!history.Undo() || !(CalculatorState::Of(calc, shown) == undoneTo)) {
            Fail("an action undone is not the calculator from before it");
        }
        if (!history.Redo() || !(CalculatorState::Of(calc, shown) == after)) {
            Fail("an action undone and redone is not what it left");
        }
        return before;
    }

    CalculatorState beforeShift_;
    bool lastStepWasShift_ = false;
    bool stepTaken_ = false;
};

void CheckSavedTapeRunsAlike(const std::string& keys) {
    CalculatorState left;
    TapeMacro macro;
    std::string taken;
    {
        CheckedSession session;
        const CalculatorState fresh = CalculatorState::Of(session.calc, session.shown);
        size_t sinceEnter = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            const unsigned char key = static_cast<unsigned char>(keys[i]);
            if (OpensDialogOrRuns(key) || key == '\n') continue;
            // After the Shift key, the next key now and then comes with it still held.
            const bool held = !session.keys.empty() &&
                              session.keys.back() == static_cast<char>(KeyCode::Shift) &&
                              i % 3 != 0;
            session.keys.push_back(static_cast<char>(key));
            if (IsPictureKey(key) && i % 2 == 1) {
                session.PictureKey(key);
            } else {
                session.Key(key, held ? History::ShiftKey::Held : History::ShiftKey::Released);
            }
            if (i % 5 == 4) session.Copy();
            sinceEnter = key == KeyCode::Enter ? 0 : sinceEnter + 1;
            if (sinceEnter == KeysWithoutEnter) {
                session.keys += "1\r";
                session.Key('1', History::ShiftKey::Released);
                session.Key(KeyCode::Enter, History::ShiftKey::Released);
                sinceEnter = 0;
            }
        }
        History& history = session.history;
        const CalculatorState end = CalculatorState::Of(session.calc, session.shown);
        size_t undone = 0;
        while (history.Undo()) ++undone;
        if (undone == history.tape().Actions().size() &&
            !(CalculatorState::Of(session.calc, session.shown) == fresh)) {
            session.Fail("the session undone is not the fresh calculator");
        }
        while (history.Redo()) --undone;
        if (undone != 0 || !(CalculatorState::Of(session.calc, session.shown) == end)) {
            session.Fail("the session undone and redone is not as it ended");
        }
        macro = TapeAsMacro(history.tape());
        if (macro.brokenLines != 0) session.Fail("a saved line was broken");
        if (!macro.Exact()) return;
        for (int i = 0; i < macro.trailingEnters; ++i) session.calc.Ent();
        session.calc.Process(KeyCode::LetterN);  // the closing steps of the Run key
        left = Compared(session.calc, session.shown);
        taken = session.keys;
    }
    SavedTapeFile().Write(reinterpret_cast<const uint8_t*>(macro.text.data()), macro.text.size());
    RecordingPanel panel;
    ShownPanel shown(panel);
    TAbacord calc(shown);
    if (!calc.LoadMacro(SavedTapeFile().Path()))
        FailAfterKeys("the saved tape did not load", taken, calc);
    calc.Process(KeyCode::Run);
    if (!(Compared(calc, shown) == left)) {
        FailAfterKeys("the saved tape, run, did not leave the calculator as the session", taken,
                      calc);
    }
}

// What the panel had recorded before a key.
struct Before {
    double registers[20];
    int displayUpdates;
    int aboutBoxes;
    int macroRuns;
};

// What only this key may have done: its picture flashed, the About box, a run, SHIFT left on.
const char* BrokenByKey(unsigned char key, const TAbacord& calc, const AnsweringPanel& panel,
                        const Before& before) {
    const bool typed = key == KeyCode::Point || (key >= KeyCode::Zero && key <= KeyCode::Nine);
    if (typed && std::strlen(calc.Number) > static_cast<size_t>(Length)) {
        return "typing left more than 15 characters";
    }
    if (key != KeyCode::Shift && calc.shf != 0) return "SHIFT is still on";
    if (panel.displayUpdates == before.displayUpdates) return "the key did not show the display";
    if (key == KeyCode::Run) {
        if (panel.macroRuns > before.macroRuns + 1) return "one Run key ran more than one macro";
        return nullptr;  // a run presses any keys
    }
    if (panel.macroRuns != before.macroRuns) return "a macro ran without the Run key";
    if (IsPictureKey(key) ? panel.flashes.size() != 1 || panel.flashes[0] != key
                          : !panel.flashes.empty()) {
        return "the key did not flash its own picture, or flashed another";
    }
    if (panel.aboutBoxes != before.aboutBoxes + (key == KeyCode::About ? 1 : 0)) {
        return "the About box did not come with its key alone";
    }
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MacroFile().Write(reinterpret_cast<const uint8_t*>(Macro), sizeof Macro - 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteStream input(data, size);
    AnsweringPanel panel(input, MacroFile().Path(), MacroFile().MissingPath());
    TAbacord calc(panel);
    std::string keys;
    while (!input.Empty()) {
        const unsigned char key = input.Next();
        keys.push_back(static_cast<char>(key));
        Before before;
        std::memcpy(before.registers, Reg, sizeof Reg);
        before.displayUpdates = panel.displayUpdates;
        before.aboutBoxes = panel.aboutBoxes;
        before.macroRuns = panel.macroRuns;
        panel.flashes.clear();
        if (!panel.messages.empty()) panel.messages.clear();
        panel.stores.clear();
        calc.Process(key);
        if (const char* broken = BrokenInvariant(calc, panel)) FailAfterKeys(broken, keys, calc);
        if (const char* broken = BrokenRegisters(before.registers, panel.stores)) {
            FailAfterKeys(broken, keys, calc);
        }
        if (const char* broken = BrokenByKey(key, calc, panel, before))
            FailAfterKeys(broken, keys, calc);
    }
    CheckSavedTapeRunsAlike(keys);
    return 0;
}
