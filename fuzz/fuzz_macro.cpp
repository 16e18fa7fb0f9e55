// Any macro file run through the Run key, the dialogs its keys open answered from the same
// bytes. Afterwards the calculator must hold together, and the run must have ended.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/terms/c_locale.h"
#include "core/terms/keys.h"
#include "fuzz/byte_stream.h"
#include "fuzz/calculator_harness.h"
#include "fuzz/dialog_answerer.h"
#include "fuzz/failure.h"
#include "fuzz/private_macro_file.h"
#include "platform/controls.h"
#include "tests/support/modal_answerer.h"

namespace {

constexpr int ShiftIndicator = static_cast<int>(Indicator::Shift);

// One private file for the run, rewritten for every input.
const PrivateMacroFile& MacroFile() {
    static const PrivateMacroFile file;
    return file;
}

std::string TextOf(int id) {
    char text[256];
    GetDlgItemText(KeypadWindow(), id, text, sizeof text);
    return text;
}

void CheckAfterRun(TAbacord& calc, bool storeKeyed, const double (&registersBefore)[20]) {
    if (std::memchr(calc.Number, '\0', sizeof calc.Number) == nullptr) {
        FailAfterRun("the display text is not terminated within its buffer", calc);
    }
    if (calc.Number[0] == '\0') FailAfterRun("the display text is empty", calc);
    if (TextOf(ID_DISPLAY) != calc.Number) FailAfterRun("the display does not show the text", calc);
    // A bad escape can end the run in the middle of a typed number.
    if (calc.LastKey == OFF) {
        long double entry = 0;
        calc.ConvertToDouble(entry);
        if (entry != DecimalTextToDouble(calc.Number)) {
            FailAfterRun("the open entry is not worth what the display shows", calc);
        }
    }
    if (!InRange(stack.X)) {
        FailAfterRun("X is beyond 1e100 or not a number", calc);
    }
    if (calc.shf != 0) FailAfterRun("SHIFT is still on", calc);
    if (TextOf(ShiftIndicator) != " ") FailAfterRun("the SHIFT indicator is lit", calc);
    if (!storeKeyed && std::memcmp(Reg, registersBefore, sizeof Reg) != 0) {
        FailAfterRun("a storage register changed without the Store key", calc);
    }
    if (calc.Loaded != 1) FailAfterRun("the loaded macro was forgotten", calc);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartOffscreenApplication();
    MacroFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MacroFile().Write(data, size);
    // The dialogs read their answers from the macro's own bytes, front to back.
    ByteStream input(data, size);
    {
        ModalAnswerer answerer;
        answerer.AnswerOthers([&input](QDialog* dialog) { AnswerFromInput(dialog, input); });
        std::unique_ptr<TAbacordWindow> keypad = FreshKeypad();
        TAbacord* calc = &keypad->calc;
        FileName = MacroFile().Path();
        calc->Loaded = 1;
        double registersBefore[20];
        std::memcpy(registersBefore, Reg, sizeof Reg);
        calc->Process(KeyCode::Run);
        CheckAfterRun(*calc, std::memchr(data, KeyCode::Store, size) != nullptr, registersBefore);
    }
    FinishInput();
    return 0;
}
