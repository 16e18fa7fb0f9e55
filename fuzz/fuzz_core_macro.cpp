// Any macro file run through the Run key of the calculator alone, on the recording panel,
// the questions its keys ask answered from the macro's own bytes, front to back (see
// answering_panel.h). Afterwards the calculator must hold together and the one run must have
// ended. The whole-window target fuzz_macro runs the same files through the real dialogs.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/terms/keys.h"
#include "fuzz/answering_panel.h"
#include "fuzz/byte_stream.h"
#include "fuzz/core_invariants.h"
#include "fuzz/failure.h"
#include "fuzz/private_macro_file.h"

namespace {

const PrivateMacroFile& MacroFile() {
    static const PrivateMacroFile file;
    return file;
}

const char* BrokenByRun(const TAbacord& calc, const AnsweringPanel& panel) {
    if (calc.shf != 0) return "SHIFT is still on";
    if (panel.macroRuns != 1) return "the Run key did not run the macro once";
    // A Load inside the run may lose the file's name, never the loaded state.
    if (calc.Loaded != 1) return "the loaded macro was forgotten";
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MacroFile().Write(data, size);
    ByteStream input(data, size);
    AnsweringPanel panel(input, MacroFile().Path(), MacroFile().MissingPath());
    TAbacord calc(panel);
    FileName = MacroFile().Path();
    calc.Loaded = 1;
    double registersBefore[20];
    std::memcpy(registersBefore, Reg, sizeof Reg);
    calc.Process(KeyCode::Run);
    if (const char* broken = BrokenInvariant(calc, panel)) FailAfterRun(broken, calc);
    if (const char* broken = BrokenRegisters(registersBefore, panel.stores))
        FailAfterRun(broken, calc);
    if (const char* broken = BrokenByRun(calc, panel)) FailAfterRun(broken, calc);
    return 0;
}
