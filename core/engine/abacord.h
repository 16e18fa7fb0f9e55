#pragma once
// The calculator: its state, the operand stack and every operation of the keypad. It knows no
// window: whatever it shows or asks goes through the Panel it is given. Its methods are
// defined in this folder, a file for each subsystem; what they use of the display, the
// statistics and the files lies in the folders below, which know nothing of the calculator.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "core/display/display_text.h"
#include "core/stats/statistics.h"
#include "core/terms/modes.h"
#include "core/terms/panel.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "the stack needs the 80-bit extended format (64-bit significand)");

constexpr int Length = 15;  // most characters typing puts into the entry buffer
// X beyond this magnitude (held as the double 1e100) is an overflow; the limit itself is not.
constexpr long double RangeLimit = static_cast<long double>(1e100);

// False beyond the range limit, and for a value that is not a number.
constexpr bool InRange(long double value) {
    return value <= RangeLimit && value >= -RangeLimit;
}

class MacroRun;
// Ends a run that was never finished (the calculator goes away in the middle of it).
struct MacroRunDeleter {
    void operator()(MacroRun* run) const;
};

struct Tstack {
    long double X, Y, Z, T, S;
    // By their bits: a level that is not a number (left below an Error) equals itself, and −0
    // differs from 0.
    bool operator==(const Tstack& other) const;
};

// The twenty storage registers, compared by their bits: −0 stored over 0 is a change.
struct TRegisters {
    double values[20]{};
    bool operator==(const TRegisters& other) const;
};

// The design's globals: the part of the calculator's state that lives outside the calculator
// object (there is one calculator at a time). The code knows each field by the name below.
struct TGlobals {
    int16_t FIX = 0;
    std::string FileName;      // the macro file; any length the system allows
    std::string StringToShow;  // what StringDisplay shows
    char ModeString[9]{};
    char DispString[9]{};
    TMode Mode = DEG;
    TDisplayMode DisplayMode = ISFIXED;
    TDisplayMode HoldDisplayMode = ISFIXED;
    Tstack stack{};
    TRegisters Reg;
    bool operator==(const TGlobals&) const = default;
};

extern TGlobals Globals;
inline constexpr int16_t& FIX = Globals.FIX;
inline constexpr std::string& FileName = Globals.FileName;
inline constexpr std::string& StringToShow = Globals.StringToShow;
inline constexpr char (&ModeString)[9] = Globals.ModeString;
inline constexpr char (&DispString)[9] = Globals.DispString;
inline constexpr TMode& Mode = Globals.Mode;
inline constexpr TDisplayMode& DisplayMode = Globals.DisplayMode;
inline constexpr TDisplayMode& HoldDisplayMode = Globals.HoldDisplayMode;
inline constexpr Tstack& stack = Globals.stack;
inline constexpr double (&Reg)[20] = Globals.Reg.values;
extern const long double PI;  // the double value of pi, held in extended format

// The calculator object's own state.
struct TAbacordFields {
    int16_t Negative = 0;
    int16_t IsOperator = 0;
    int16_t shf = 0;
    int16_t hyp = 0;
    int16_t Loaded = 0;
    TLastKey LastKey = ON;
    char Number[NumberRoom] = "0";
    double sumx = 0, sumx2 = 0, sumy = 0, sumy2 = 0, sumxy = 0, meanx = 0, meany = 0, sdevnx = 0,
           sdevn1x = 0, sdevny = 0, sdevn1y = 0;
    int64_t sumcount = 0;  // wide enough for any number of observations a macro can add
    bool operator==(const TAbacordFields&) const = default;

    // A number is being typed: the next digit or point continues it. The one answer for
    // whoever asks (the history, the announcer, the Stack window, the batch tool).
    bool IsTyping() const { return LastKey == OFF && IsOperator == 0; }
    PairSums Sums() const { return {sumcount, sumx, sumx2, sumy, sumy2, sumxy}; }
};

// The whole calculator at one moment, as one value: taken by a copy, put back by an
// assignment and compared whole, so that a field added to either part is taken along.
struct TAbacordState : TGlobals, TAbacordFields {
    bool operator==(const TAbacordState&) const = default;
};

// The straight line y = intercept + slope·x fitted to the pairs by least squares, and the
// correlation coefficient of the pairs.
struct FittedLine {
    double slope;
    double intercept;
    std::optional<double> r;  // none while all y are equal
};

class TAbacord : public TAbacordFields {
  public:
    // A fresh calculator, as at the start of a run of the program: every global of the
    // calculator's state set to its first value.
    explicit TAbacord(Panel& panel);
    TAbacord(const TAbacord&) = delete;
    TAbacord& operator=(const TAbacord&) = delete;

    // The whole state, and the state put back as it was (the display is not shown again).
    TAbacordState State() const;
    void Restore(const TAbacordState& state);

    int OpenFile(const char* name);
    void UpdateDisplay();
    void StringDisplay();

    // Key dispatcher and number entry.
    void Process(unsigned char Key);
    // Process in steps, for a front end that gives its event loop a turn during a long macro
    // run. StartKey is Process up to the run's first key: true when the key goes on (the Run
    // key began a run). ContinueKey hands up to `keys` more of the run's keys to Process: true
    // while the run goes on; as it ends, the Run key's closing steps run.
    bool StartKey(unsigned char Key);
    bool ContinueKey(std::size_t keys);
    // A macro run has begun and not ended: the one answer for whoever asks.
    bool MacroRunning() const { return run_ != nullptr; }
    // The open run ends before its next key; the stack keeps what its keys so far made, and
    // the display tells the line where it stopped. Nothing happens when no run is open.
    void StopMacroRun();
    void PutInNumber(char Key);
    void ConvertToDouble(long double& R);
    void Shift();

    // Stack.
    void stackUp();
    void stackDown();
    void Ent();
    void Roll();
    void Clear();
    void Error(ErrorCause cause);

    // Display.
    void SetDisplay(double R);

    // Scientific functions, one per key (the dispatcher picks by code).
    void Sqrt();
    void Trig(unsigned char Key);       // sin, cos, tan
    void Logarithm(unsigned char Key);  // log, ln
    void Reciprocal();
    void PercentKey();    // percent; shifted y^x
    void FactorialKey();  // x!; shifted pi
    void HourKey();       // ->hr; shifted ->hms
    void RadianKey();     // ->rd; shifted ->deg

    // Angle and time conversions.
    double HMSToHour(double Opie);
    double HourToHMS(double Opie);
    double ToRad(double Opie);
    double ToHour(double Opie);
    double ToHourRad(double Opie);

    // Statistics: Σ+, Σ− and the queries of the statistics menu.
    void SigP();
    void SigM();
    void CMSumCt();
    void CMSumx();
    void CMSumx2();
    void CMSumy();
    void CMSumy2();
    void CMSumxy();
    void CMMeanx();
    void CMMeany();
    void CMSDevN1x();
    void CMSDevNx();
    void CMSDevN1y();
    void CMSDevNy();
    void CMSlope();
    void CMIntercept();
    void CMCorrelation();
    void CMEstimateY();  // the line's y at X
    void CMEstimateX();  // the line's x for a y of X

    // The line through the pairs as the sums hold them; none while fewer than two pairs are
    // counted, all x are equal, the sums fit no pairs, or a value is beyond a double's range.
    std::optional<FittedLine> Line() const;

    // Macro files and the clipboard.
    void LoadFile();
    void RunFile();
    void CMMac();
    void CMCut();
    void CMPaste();

    // The front door for a front end that has its answers already: what the Preferences
    // dialog's OK and a successful Load apply. LoadMacro reports a file that does not open,
    // and is false then.
    void ApplyPreferences(const Preferences& choice);
    bool LoadMacro(const std::string& path);
    // The Run key on a macro the front end has open already (standard input, a text in
    // memory): the same run, its closing steps included, read to the stream's end. The stream
    // is closed when the run ends. 0 when it was read to its end (or a bad escape ended the
    // run); otherwise the system's number for the error of the read that failed, where the
    // run ended. Not for use while a run is open.
    int RunMacro(std::FILE* macro);

    // Keys that open dialogs: the panel asks, the key applies the answer.
    void AboutKey();
    void EexKey();
    void PreferencesKey();
    void RecallKey();
    void StoreKey();

  private:
    void TakeEntry();
    void PushEntry();
    void OneOperandFinish();
    void TwoOperandFinish();
    void ClosingSteps(unsigned char Key);
    bool StartRun();  // begins a run of the loaded file; its keys come with ContinueKey
    void BeginRun(std::FILE* macro);
    int EndRun();    // the system's number of a read that failed, or 0
    int RunToEnd();  // the open run's keys to its end, then EndRun
    void NumberEntry(unsigned char Key);
    void Backspace();
    void ChangeSign();
    void Arithmetic(unsigned char Key);
    void ExchangeKey();
    void FlashThen(unsigned char Key, void (TAbacord::*operation)());
    void Accumulate(int sign);  // the common part of Σ+ (+1) and Σ− (−1)
    void ShowStatistic(double value);
    void ShowLineStatistic(long double value);
    long double XAsEntered();  // X, or the number being typed as it would be taken

    Panel& panel;
    std::unique_ptr<MacroRun, MacroRunDeleter> run_;  // the run of the Run key in hand
};
