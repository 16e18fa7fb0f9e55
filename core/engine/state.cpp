// The calculator state: globals, construction and the stack primitives.

#include <cstring>

#include "core/engine/abacord.h"

TGlobals Globals;
constexpr long double DoublePi = 3.141592653589793116L;
static_assert(static_cast<double>(DoublePi) == 3.141592653589793, "the double value of pi");
static_assert(DoublePi == static_cast<long double>(3.141592653589793), "held exactly");
const long double PI = DoublePi;

namespace {

// The 80 bits of an extended value; the bytes beyond them are padding.
constexpr size_t ExtendedBytes = 10;
static_assert(sizeof(Tstack) == 5 * sizeof(long double), "the five levels and nothing else");

bool SameBits(const long double& a, const long double& b) {
    return std::memcmp(&a, &b, ExtendedBytes) == 0;
}

}  // namespace

bool Tstack::operator==(const Tstack& o) const {
    return SameBits(X, o.X) && SameBits(Y, o.Y) && SameBits(Z, o.Z) && SameBits(T, o.T) &&
           SameBits(S, o.S);
}

bool TRegisters::operator==(const TRegisters& other) const {
    return std::memcmp(values, other.values, sizeof values) == 0;
}

// The globals a run of the program finds in static storage are put back at their first
// values, so that each calculator made in one process starts as fresh as the first; the
// steps below set the others.
TAbacord::TAbacord(Panel& panel) : panel(panel) {
    Globals = TGlobals{};
    FileName = "No file loaded.";
    DisplayMode = ISFIXED;
    FIX = 4;
    Clear();
    Loaded = 0;
    for (double& r : Reg) r = 0;
    Mode = DEG;
    LastKey = ON;
    shf = 0;
    hyp = 0;
    IsOperator = 0;
    SetDisplay(static_cast<double>(stack.X));
    UpdateDisplay();
}

TAbacordState TAbacord::State() const {
    return {Globals, *this};
}

void TAbacord::Restore(const TAbacordState& state) {
    Globals = state;
    static_cast<TAbacordFields&>(*this) = state;
}

void TAbacord::stackUp() {
    stack.S = stack.T;
    stack.T = stack.Z;
    stack.Z = stack.Y;
    stack.Y = stack.X;
}

void TAbacord::stackDown() {
    stack.Y = stack.X;
    stack.Z = stack.T;
    stack.T = stack.S;
}

void TAbacord::Ent() {
    if (LastKey == OFF) ConvertToDouble(stack.X);
    stackUp();
    SetDisplay(static_cast<double>(stack.X));
    LastKey = ON;
    UpdateDisplay();
}

void TAbacord::Roll() {
    if (LastKey == OFF) ConvertToDouble(stack.X);
    const long double oldX = stack.X;
    stack.X = stack.Y;
    stack.Y = stack.Z;
    stack.Z = stack.T;
    stack.T = stack.S;
    stack.S = oldX;
    LastKey = ON;
    SetDisplay(static_cast<double>(stack.X));
    UpdateDisplay();
}

void TAbacord::Clear() {
    sumx = 0;
    sumx2 = 0;
    sumy = 0;
    sumy2 = 0;
    sumxy = 0;
    sumcount = 0;
    meanx = 0;
    meany = 0;
    sdevnx = 0;
    sdevn1x = 0;
    sdevny = 0;
    sdevn1y = 0;
}

void TAbacord::Error(ErrorCause cause) {
    stack.X = 0;
    std::strcpy(Number, "Error");
    Negative = 0;
    LastKey = ON;
    panel.ErrorShown(cause);
}
