// Any sequence of key codes into the dispatcher, the modal dialogs the keys open answered
// from the same input. After every key the calculator must still hold together.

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
#include "platform/controls.h"
#include "tests/support/modal_answerer.h"

namespace {

constexpr int ShiftIndicator = static_cast<int>(Indicator::Shift);

std::string TextOf(int id) {
    char text[256];
    GetDlgItemText(KeypadWindow(), id, text, sizeof text);
    return text;
}

// The reference to an array of 20 doubles keeps a pointer or an array of another length from being
// passed, since the register check below reads sizeof Reg bytes from it.
void CheckAfterKey(TAbacord& calc, unsigned char key, const std::string& keys,
                   const double (&registersBefore)[20]) {
    // Tested first because strlen and the string comparisons below read Number up to its
    // terminator.
    if (std::memchr(calc.Number, '\0', sizeof calc.Number) == nullptr) {
        FailAfterKeys("the display text is not terminated within its buffer", keys, calc);
    }
    const size_t length = std::strlen(calc.Number);
    if (length == 0) FailAfterKeys("the display text is empty", keys, calc);
    // The limit of Length characters is asked only after a digit or the point; text left by other
    // keys is not measured.
    const bool typed = key == '.' || (key >= '0' && key <= '9');
    if (typed && length > static_cast<size_t>(Length)) {
        FailAfterKeys("typing left more than 15 characters", keys, calc);
    }
    if (calc.LastKey == OFF) {
        long double entry = 0;
        calc.ConvertToDouble(entry);
        if (entry != DecimalTextToDouble(calc.Number)) {
            FailAfterKeys("the open entry is not worth what the display shows", keys, calc);
        }
    }
    if (TextOf(ID_DISPLAY) != calc.Number) {
        FailAfterKeys("the display does not show the display text", keys, calc);
    }
    // The Shift key itself may leave the prefix on or off, but any other key must end with it
    // cleared.
    if (key != KeyCode::Shift && calc.shf != 0) FailAfterKeys("SHIFT is still on", keys, calc);
    // An unlit indicator holds one blank, not an empty text.
    if (TextOf(ShiftIndicator) != (calc.shf != 0 ? "SHIFT" : " ")) {
        FailAfterKeys("the SHIFT indicator disagrees with the prefix", keys, calc);
    }
    // The closing steps of every key put X back within the calculator's range.
    if (!InRange(stack.X)) {
        FailAfterKeys("X is beyond 1e100 or not a number", keys, calc);
    }
    // Compared by bits, so a register holding a NaN still equals itself, while a change from 0 to
    // -0 counts. Store is the one key excused.
    if (key != KeyCode::Store && std::memcmp(Reg, registersBefore, sizeof Reg) != 0) {
        FailAfterKeys("a storage register changed", keys, calc);
    }
    if (calc.IsOperator == 1 && calc.LastKey != ON) {
        FailAfterKeys("an entry is open after a one-operand key", keys, calc);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartOffscreenApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteStream input(data, size);
    {
        ModalAnswerer answerer;
        // The lambda holds the stream by reference, so bytes a dialog takes are gone from the key
        // loop, and keys lists just the codes that were dispatched.
        answerer.AnswerOthers([&input](QDialog* dialog) { AnswerFromInput(dialog, input); });
        std::unique_ptr<TAbacordWindow> keypad = FreshKeypad();
        TAbacord* calc = &keypad->calc;
        std::string keys;
        while (!input.Empty()) {
            const unsigned char key = input.Next();
            // Recorded before Process runs, so that a failure report includes the key that caused
            // it.
            keys.push_back(static_cast<char>(key));
            double registersBefore[20];
            // Copied afresh for each key: what Store writes becomes the baseline for the key after
            // it.
            std::memcpy(registersBefore, Reg, sizeof Reg);
            calc->Process(key);
            CheckAfterKey(*calc, key, keys, registersBefore);
        }
    }
    // The block above has ended by now, so the keypad and then the answerer, destroyed in reverse
    // order, are already gone.
    FinishInput();
    return 0;
}
