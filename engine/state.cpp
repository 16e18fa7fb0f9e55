// The calculator state: globals, construction and the stack primitives.

#include <cstring>

#include "engine/abacord.h"

int16_t FIX;
std::string FileName;
std::string StringToShow;
char ModeString[9];
char DispString[9];
TMode Mode;
TDisplayMode DisplayMode;
TDisplayMode HoldDisplayMode = ISFIXED;
Tstack stack;
double Reg[20];
constexpr long double DoublePi = 3.141592653589793116L;
static_assert(static_cast<double>(DoublePi) == 3.141592653589793, "the double value of pi");
static_assert(DoublePi == static_cast<long double>(3.141592653589793), "held exactly");
const long double PI = DoublePi;

namespace {

// The globals a run of the program finds in static storage, back at their first values, so
// that each calculator made in one process starts as fresh as the first. The constructor sets
// the others.
void ResetStaticState() {
    stack = Tstack{};
    ModeString[0] = '\0';
    DispString[0] = '\0';
    HoldDisplayMode = ISFIXED;
    StringToShow.clear();
}

}  // namespace

TAbacord::TAbacord(Panel& panel) : panel(panel) {
    ResetStaticState();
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
