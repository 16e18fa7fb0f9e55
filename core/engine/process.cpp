// The key dispatcher: number entry, the common steps of the operation keys, the four
// arithmetic operators, change of sign, SHIFT and HYP, and the closing steps of every key.

#include <cmath>
#include <cstring>
#include <limits>

#include "core/engine/abacord.h"
#include "core/terms/c_locale.h"
#include "core/terms/keys.h"

namespace {

// The range test needs the codes from Zero to Nine to be consecutive.
bool IsDigitOrPoint(unsigned char Key) {
    return Key == KeyCode::Point || (Key >= KeyCode::Zero && Key <= KeyCode::Nine);
}

}  // namespace

// Takes one key to its finish. Only the Run key can make StartKey return true; the loop then
// replays the macro until it ends, and MacroRun calls back here with the keys it reads.
void TAbacord::Process(unsigned char Key) {
    if (!StartKey(Key)) return;
    while (ContinueKey(std::numeric_limits<std::size_t>::max())) {
    }
}

// True means a macro run has begun and its closing steps are left to ContinueKey; false means the
// key is finished, closing steps included.
bool TAbacord::StartKey(unsigned char Key) {
    if (IsDigitOrPoint(Key)) {
        NumberEntry(Key);
        ClosingSteps(Key);
        return false;
    }
    switch (Key) {
        case KeyCode::Backspace: Backspace(); break;
        case KeyCode::Enter: FlashThen(Key, &TAbacord::Ent); break;
        case KeyCode::Ln: Logarithm(Key); break;
        case KeyCode::Tan: Trig(Key); break;
        case KeyCode::Cos: Trig(Key); break;
        case KeyCode::Log: Logarithm(Key); break;
        case KeyCode::Reciprocal: Reciprocal(); break;
        case KeyCode::ChangeSign: ChangeSign(); break;
        case KeyCode::RollDown: FlashThen(Key, &TAbacord::Roll); break;
        case KeyCode::Multiply:
        case KeyCode::Add:
        case KeyCode::Subtract:
        case KeyCode::Divide: Arithmetic(Key); break;
        case KeyCode::About: AboutKey(); break;
        case KeyCode::Eex: EexKey(); break;
        case KeyCode::Preferences: PreferencesKey(); break;
        case KeyCode::Recall: RecallKey(); break;
        case KeyCode::Store: StoreKey(); break;
        case KeyCode::Run:
            // No macro can hold the Run key, so a run never starts another.
            if (run_ == nullptr && StartRun()) return true;
            break;
        case KeyCode::Load: LoadFile(); break;
        case KeyCode::Percent: PercentKey(); break;
        case KeyCode::Factorial: FactorialKey(); break;
        case KeyCode::Shift: Shift(); break;
        case KeyCode::Exchange: ExchangeKey(); break;
        case KeyCode::ToHours: HourKey(); break;
        case KeyCode::SquareRoot: FlashThen(Key, &TAbacord::Sqrt); break;
        case KeyCode::Sin: Trig(Key); break;
        case KeyCode::SigmaPlus: FlashThen(Key, &TAbacord::SigP); break;
        case KeyCode::SigmaMinus: FlashThen(Key, &TAbacord::SigM); break;
        case KeyCode::ToRadians: RadianKey(); break;
        case KeyCode::Clear:
            Clear();
            // A number being typed stays as typed: X shown over it would become the entry.
            if (LastKey == ON) SetDisplay(static_cast<double>(stack.X));
            break;
        case KeyCode::Clx:
            stack.X = 0;
            SetDisplay(static_cast<double>(stack.X));
            LastKey = ON;  // a number being typed is dropped: the next digit starts afresh
            break;
        default: panel.KeyIgnored(Key); break;  // no operation: only the closing steps
    }
    ClosingSteps(Key);
    return false;
}

// The order matters: SHIFT is dropped only after the operation has read it, and an X out of range
// goes through Error before the display is drawn, so that "Error" is what shows.
void TAbacord::ClosingSteps(unsigned char Key) {
    if (shf != 0 && Key != KeyCode::Shift) Shift();
    if (!InRange(stack.X))
        Error(std::isnan(stack.X) ? ErrorCause::NoRealResult : ErrorCause::Overflow);
    UpdateDisplay();
}

// A picture key typed or read from a macro shows its press before its operation runs.
void TAbacord::FlashThen(unsigned char Key, void (TAbacord::*operation)()) {
    panel.FlashPictureKey(Key);
    (this->*operation)();
}

// While LastKey is OFF the typed number exists only as text in Number. LastKey is left OFF here so
// that PushEntry still sees the entry.
void TAbacord::TakeEntry() {
    if (LastKey == OFF) ConvertToDouble(stack.X);
}

// Must come after TakeEntry: stackUp copies X into Y, so X has to hold the typed value by then.
void TAbacord::PushEntry() {
    if (LastKey == OFF) stackUp();
}

// Y has to repeat the result: the next typed number overwrites X, and stackUp then lifts Y into Z,
// where the two-operand keys look for their first operand.
void TAbacord::OneOperandFinish() {
    stack.Y = stack.X;
    SetDisplay(static_cast<double>(stack.X));
    LastKey = ON;
    IsOperator = 1;
}

void TAbacord::TwoOperandFinish() {
    stackDown();
    SetDisplay(static_cast<double>(stack.X));
    LastKey = ON;
    IsOperator = 0;
}

void TAbacord::NumberEntry(unsigned char Key) {
    // The first key of a new number drops the old text, so the tests below see the new entry
    // alone.
    if (!IsTyping()) {
        Number[0] = '\0';
        Negative = 0;
    }
    if (Key == KeyCode::Point && std::strchr(Number, '.') != nullptr) {
        panel.EntryKeyRefused(Key, EntryRefusal::SecondPoint);
    } else if (std::strlen(Number) >= static_cast<size_t>(Length)) {
        panel.EntryKeyRefused(Key, EntryRefusal::Full);
    } else {
        // The key's code is stored as the character itself.
        PutInNumber(static_cast<char>(Key));
    }
    // A refused key also leaves the entry open.
    LastKey = OFF;
    IsOperator = 0;
}

void TAbacord::PutInNumber(char Key) {
    const size_t used = std::strlen(Number);
    if (used >= static_cast<size_t>(Length)) return;
    Number[used] = Key;
    Number[used + 1] = '\0';
}

// The sign is kept apart from the digits, in Negative, and is applied only here.
void TAbacord::ConvertToDouble(long double& R) {
    R = TypedNumberToDouble(Number);
    if (Negative != 0) R = -R;
}

// Edits the text alone, not X: "12" becomes "1", then "0", so the text is never left empty.
void TAbacord::Backspace() {
    const size_t used = std::strlen(Number);
    if (used <= 1) {
        std::strcpy(Number, "0");
    } else {
        Number[used - 1] = '\0';
    }
}

void TAbacord::ChangeSign() {
    TakeEntry();
    PushEntry();
    stack.X = -stack.X;
    stack.Y = stack.X;
    SetDisplay(static_cast<double>(stack.X));
    LastKey = ON;
    Negative = Negative == 0 ? 1 : 0;
}

// With 3 in X and Y and 4 typed, Add runs so: TakeEntry sets X to 4, PushEntry moves 3 to Z and 4
// to Y, the sum 7 goes to X, and stackDown copies it to Y and drops T into Z.
void TAbacord::Arithmetic(unsigned char Key) {
    TakeEntry();
    // Tested before PushEntry, so a refused division does not lift the stack.
    if (Key == KeyCode::Divide && (stack.X == 0 || std::isnan(stack.X))) {
        Error(stack.X == 0 ? ErrorCause::DivisionByZero : ErrorCause::NoRealResult);
        LastKey = ON;
        IsOperator = 0;
        return;
    }
    PushEntry();
    switch (Key) {
        case KeyCode::Add: stack.X = stack.Z + stack.X; break;
        case KeyCode::Subtract: stack.X = stack.Z - stack.X; break;
        case KeyCode::Multiply: stack.X = stack.Z * stack.X; break;
        case KeyCode::Divide: stack.X = stack.Z / stack.X; break;
        default: break;
    }
    TwoOperandFinish();
}

void TAbacord::Shift() {
    if (shf != 0) {
        shf = 0;
        panel.ShowIndicator(Indicator::Shift, " ");
    } else {
        shf = 1;
        panel.ShowIndicator(Indicator::Shift, "SHIFT");
    }
}

void TAbacord::ExchangeKey() {
    // SHIFT is still on at this return; ClosingSteps drops it and HYP stays armed.
    if (shf != 0) {  // SHIFT x<>y arms HYP
        hyp = 1;
        panel.ShowIndicator(Indicator::Hyperbolic, "HYP");
        return;
    }
    TakeEntry();
    PushEntry();
    // The partner is Z, since Y holds a copy of a just pushed X: X = 4, Y = 4, Z = 3 become X = 3,
    // Z = 4, and OneOperandFinish sets Y to 3.
    const long double kept = stack.X;
    stack.X = stack.Z;
    stack.Z = kept;
    OneOperandFinish();
}
