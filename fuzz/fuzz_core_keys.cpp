// Any sequence of key codes into the dispatcher of the calculator alone, on the recording
// panel, the questions the keys ask answered from the same input (see answering_panel.h).
// After every key the calculator and what the panel shows of it must still hold together.
// The whole-window target fuzz_keys drives the same keys through the real dialogs.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/keys.h"
#include "fuzz/answering_panel.h"
#include "fuzz/byte_stream.h"
#include "fuzz/core_invariants.h"
#include "fuzz/failure.h"
#include "fuzz/private_macro_file.h"

namespace {

// The macro Load can pick: picture keys, SHIFT across a line end, the keys that ask
// questions (their answers read from the input too) and a Load inside the run.
constexpr char Macro[] = "1.5\\q\\r\\+\\-\nA\\fE7\nS\\s\nRP]\n";

const PrivateMacroFile& MacroFile() {
    static const PrivateMacroFile file;
    return file;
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
    return 0;
}
