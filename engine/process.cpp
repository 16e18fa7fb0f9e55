// The key dispatcher: number entry, the common steps of the operation keys, the four
// arithmetic operators, change of sign, SHIFT and HYP, and the closing steps of every key.

#include <cmath>
#include <cstring>

#include "engine/abacord.h"
#include "engine/c_locale.h"
#include "shell/platform/services.h"

namespace {

// Largest magnitude X may have when a key ends; the limit itself still passes.
constexpr long double RangeLimit = static_cast<long double>(1e100);

bool IsDigitOrPoint(unsigned char Key) {
    return Key == '.' || (Key >= '0' && Key <= '9');
}

}  // namespace

// Digits and the point bypass the switch, but every path, an unknown code included, ends in
// ClosingSteps.
void TAbacord::Process(unsigned char Key) {
    if (IsDigitOrPoint(Key)) {
        NumberEntry(Key);
        ClosingSteps(Key);
        return;
    }
    switch (Key) {
        case 8: Backspace(); break;
        case 13:
            FlashBitmapKey(EntR, 36, 102, entdn, entup);
            Ent();
            break;
        case 33: Logarithm(Key); break;  // ln
        case 34: Trig(Key); break;       // tan
        case 35: Trig(Key); break;       // cos
        case 36: Logarithm(Key); break;  // log
        case 37: Reciprocal(); break;
        case 39: ChangeSign(); break;
        case 40:
            FlashBitmapKey(RollR, 36, 24, rolldndn, rolldnup);
            Roll();
            break;
        case 42:
        case 43:
        case 45:
        case 47: Arithmetic(Key); break;
        case 65: AboutKey(); break;
        case 69: EexKey(); break;
        case 80: PreferencesKey(); break;
        case 82: RecallKey(); break;
        case 83: StoreKey(); break;
        case 92: RunFile(); break;
        case 93: LoadFile(); break;
        case 150: PercentKey(); break;
        case 151: FactorialKey(); break;
        case 154: Shift(); break;
        case 158: ExchangeKey(); break;
        case 203: HourKey(); break;
        case 207:
            FlashBitmapKey(SqrR, 36, 24, sqrdn, sqrup);
            Sqrt();
            break;
        case 208: Trig(Key); break;  // sin
        case 209:
            FlashBitmapKey(SigR, 48, 30, sigpdn, sigpup);
            SigP();
            break;
        case 210:
            FlashBitmapKey(SigmR, 48, 30, sigmdn, sigmup);
            SigM();
            break;
        case 215: RadianKey(); break;
        case 245:
            // Clear zeroes the statistics only; the stack and the registers keep their values.
            Clear();
            // A number being typed stays as typed: X shown over it would become the entry.
            if (LastKey == ON) SetDisplay(static_cast<double>(stack.X));
            break;
        case 246:
            stack.X = 0;
            SetDisplay(static_cast<double>(stack.X));
            LastKey = ON;  // a number being typed is dropped: the next digit starts afresh
            break;
        default: break;  // no operation: only the closing steps
    }
    ClosingSteps(Key);
}

void TAbacord::ClosingSteps(unsigned char Key) {
    // SHIFT lasts for one key. Handlers have already read shf by now, and key 154 is left out
    // because its own press would otherwise disarm what it has just armed.
    if (shf != 0 && Key != 154) Shift();
    // An unordered comparison (X not a number) counts as out of range.
    if (!(stack.X <= RangeLimit && stack.X >= -RangeLimit)) Error();
    UpdateDisplay();
}

// LastKey is OFF while a number is being typed. Until this runs, the typed value exists only as
// text in Number and X still holds the older value.
void TAbacord::TakeEntry() {
    if (LastKey == OFF) ConvertToDouble(stack.X);
}

// Only a typed number lifts the stack. A result is already copied in Y, so lifting it again would
// put that copy in Z, where the other operand belongs.
void TAbacord::PushEntry() {
    if (LastKey == OFF) stackUp();
}

// Y must end as a copy of X: when the next number is typed and taken, stackUp moves that copy to Z
// as the left operand.
void TAbacord::OneOperandFinish() {
    stack.Y = stack.X;
    SetDisplay(static_cast<double>(stack.X));
    LastKey = ON;
    IsOperator = 1;
}

// stackDown drops the used operand from Z, pulls T and S down and copies the result to Y.
void TAbacord::TwoOperandFinish() {
    stackDown();
    SetDisplay(static_cast<double>(stack.X));
    LastKey = ON;
    IsOperator = 0;
}

void TAbacord::NumberEntry(unsigned char Key) {
    // The first key of a new number empties the old text. Negative goes with it, or the old sign
    // would be applied to the new number.
    if (LastKey == ON || IsOperator == 1) {
        Number[0] = '\0';
        Negative = 0;
    }
    if (!(Key == '.' && std::strchr(Number, '.') != nullptr)) PutInNumber(static_cast<char>(Key));
    LastKey = OFF;
    IsOperator = 0;
}

void TAbacord::PutInNumber(char Key) {
    const size_t used = std::strlen(Number);
    // Further characters are ignored once 15 are in; Number has room for the terminator beyond
    // them.
    if (used >= static_cast<size_t>(Length)) return;
    Number[used] = Key;
    Number[used + 1] = '\0';
}

// Typed text carries no sign, so Negative supplies it. A lone point reads as 0.
void TAbacord::ConvertToDouble(long double& R) {
    R = DecimalTextToDouble(Number);
    if (Negative != 0) R = -R;
}

void TAbacord::Backspace() {
    const size_t used = std::strlen(Number);
    // The text never becomes empty: "12" goes to "1", then to "0". A 5 typed next gives "05",
    // which still reads as 5.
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

void TAbacord::Arithmetic(unsigned char Key) {
    TakeEntry();
    // Tested before PushEntry, so a refused division leaves Y, Z, T and S unshifted. Not-a-number
    // needs its own test because it never equals 0.
    if (Key == '/' && (stack.X == 0 || std::isnan(stack.X))) {
        Error();
        LastKey = ON;
        IsOperator = 0;
        return;
    }
    PushEntry();
    switch (Key) {
        // The left operand is in Z, not Y. For 8 ENTER 2 -, the lift leaves Z = 8 and X = 2,
        // giving 6.
        case '+': stack.X = stack.Z + stack.X; break;
        case '-': stack.X = stack.Z - stack.X; break;
        case '*': stack.X = stack.Z * stack.X; break;
        case '/': stack.X = stack.Z / stack.X; break;
        default: break;
    }
    TwoOperandFinish();
}

void TAbacord::Shift() {
    if (shf != 0) {
        shf = 0;
        ShowIndicator(360, " ");
    } else {
        shf = 1;
        ShowIndicator(360, "SHIFT");
    }
}

void TAbacord::ExchangeKey() {
    // Returns with shf still set; ClosingSteps then clears it and its indicator.
    if (shf != 0) {  // SHIFT x<>y arms HYP
        hyp = 1;
        ShowIndicator(397, "HYP");
        return;
    }
    TakeEntry();
    PushEntry();
    // X trades with Z because Y only mirrors X. After 3 ENTER 4, the exchange gives X = 3 and Z =
    // 4, and OneOperandFinish sets Y to 3.
    const long double kept = stack.X;
    stack.X = stack.Z;
    stack.Z = kept;
    OneOperandFinish();
}

void TAbacord::ShowIndicator(int id, const char* text) {
    if (HWND control = GetDlgItem(HWindow, id)) SetWindowText(control, text);
}
