#pragma once
// The calculator: its state, the operand stack and every operation of the keypad window.
// One TAbacord exists per run; its methods are defined in the folder of their subsystem.

#include <cstdint>
#include <limits>
#include <string>

#include "shell/platform/classlib.h"
#include "shell/platform/types.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "the stack needs the 80-bit extended format (64-bit significand)");

enum TLastKey : int16_t { OFF = 0, ON = 1 };
enum TMode : int16_t { DEG = 0, RAD = 1, HMS = 2 };
enum TDisplayMode : int16_t { ISFIXED = 0, SCIENTIFIC = 1, ENGINEERING = 2 };

constexpr int Length = 15;  // most characters typing puts into the entry buffer
constexpr int ID_DISPLAY = 400;
constexpr int MY_X = 270;  // design size of the keypad layout
constexpr int MY_Y = 425;
// The display text needs up to 17 characters (a capped negative fixed form, a negative
// scientific form with nine digits and a three-digit exponent) and its terminator.
constexpr int NumberRoom = 18;

struct Tstack {
    long double X, Y, Z, T, S;
};

extern int16_t FIX;
extern std::string FileName;      // the macro file; any length the system allows
extern std::string StringToShow;  // what StringDisplay shows
extern char ModeString[9];
extern char DispString[9];
extern TMode Mode;
extern TDisplayMode DisplayMode;
extern TDisplayMode HoldDisplayMode;
extern Tstack stack;
extern double Reg[20];
extern const long double PI;  // the double value of pi, held in extended format
extern int16_t tripped;       // 1 once the keypad has been painted for the first time

class TAbacord : public TDialog {
  public:
    TAbacord();
    ~TAbacord() override;

    // Window side.
    void GetWindowClass(WNDCLASS& wndClass) override;
    const char* GetClassName() override;
    void DefCommandProc(TMessage& msg) override;
    void DefChildProc(TMessage& msg) override;
    void SetupWindow() override;
    bool Respond(ResponseKind kind, unsigned id, TMessage& msg) override;

    virtual int OpenFile(const char* name);
    virtual void UpdateDisplay();
    virtual void StringDisplay();

    // Key dispatcher and number entry.
    void Process(unsigned char Key);
    void PutInNumber(char Key);
    void ConvertToDouble(long double& R);
    void Shift();

    // Stack.
    void stackUp();
    void stackDown();
    void Ent();
    void Roll();
    void Clear();
    void Error();

    // Display.
    void SetDisplay(double R);

    // Scientific functions, one per key (the dispatcher picks by code).
    void Sqrt();
    void Trig(unsigned char Key);       // 208 sin, 35 cos, 34 tan
    void Logarithm(unsigned char Key);  // 36 log, 33 ln
    void Reciprocal();
    void PercentKey();    // 150: percent; shifted y^x
    void FactorialKey();  // 151: x!; shifted pi
    void HourKey();       // 203: ->hr; shifted ->hms
    void RadianKey();     // 215: ->rd; shifted ->deg

    // Angle and time conversions.
    double HMSToHour(double Opie);
    double HourToHMS(double Opie);
    double ToRad(double Opie);
    double ToHour(double Opie);
    double ToHourRad(double Opie);

    // Statistics.
    void SigP();
    void SigM();
    void CMSumCt(TMessage& msg);
    void CMSumx(TMessage& msg);
    void CMSumx2(TMessage& msg);
    void CMSumy(TMessage& msg);
    void CMSumy2(TMessage& msg);
    void CMSumxy(TMessage& msg);
    void CMMeanx(TMessage& msg);
    void CMMeany(TMessage& msg);
    void CMSDevN1x(TMessage& msg);
    void CMSDevNx(TMessage& msg);
    void CMSDevN1y(TMessage& msg);
    void CMSDevNy(TMessage& msg);

    // Macro files and the clipboard.
    void LoadFile();
    void RunFile();
    void CMMac(TMessage& msg);
    void CMCut(TMessage& msg);
    void CMPaste(TMessage& msg);

    // Keys that open dialogs.
    void AboutKey();        // 65
    void EexKey();          // 69
    void PreferencesKey();  // 80
    void RecallKey();       // 82
    void StoreKey();        // 83

    // Painting, picture keys and mouse tracking.
    void DrawBMP(HDC DC, int X, int Y, int width, int height, HBITMAP BitMap);
    void FlashBitmapKey(const RECT& rect, int width, int height, HBITMAP pressed, HBITMAP released);
    void WMPaint(TMessage& msg);
    void WMControlColor(TMessage& Msg);
    void WMLButtonDown(TMessage& Message);
    void WMMouseMove(TMessage& Msg);
    void WMLButtonUp(TMessage& Msg);
    void Activate(const RECT& TempR);

    // Command routing and help.
    void Push(unsigned char Key);
    void CMHelpIndex(TMessage& msg);
    void CMHelpHelp(TMessage& msg);

    HBITMAP upline = nullptr, dnline = nullptr, sqrdn = nullptr, sqrup = nullptr, entup = nullptr,
            entdn = nullptr, rolldnup = nullptr, rolldndn = nullptr, sigpup = nullptr,
            sigpdn = nullptr, sigmup = nullptr, sigmdn = nullptr, ActiveBMP = nullptr;
    int16_t NotActive = 1;
    int16_t Negative = 0;
    int16_t IsOperator = 0;
    int16_t shf = 0;
    int16_t hyp = 0;
    int16_t Loaded = 0;
    TLastKey LastKey = ON;
    char Number[NumberRoom] = "0";
    RECT R, SqrR, EntR, RollR, SigR, SigmR;
    double sumx = 0, sumx2 = 0, sumy = 0, sumy2 = 0, sumxy = 0, meanx = 0, meany = 0, sdevnx = 0,
           sdevn1x = 0, sdevny = 0, sdevn1y = 0;
    int64_t sumcount = 0;  // wide enough for any number of observations a macro can add
    int16_t MouseCode = 0, BTNW = 0, BTNH = 0;
    HBRUSH Brush = nullptr;

  private:
    void TakeEntry();
    void PushEntry();
    void OneOperandFinish();
    void TwoOperandFinish();
    void ClosingSteps(unsigned char Key);
    void NumberEntry(unsigned char Key);
    void Backspace();
    void ChangeSign();
    void Arithmetic(unsigned char Key);
    void ExchangeKey();
    void ShowIndicator(int id, const char* text);
    void Accumulate(int sign);  // the common part of Σ+ (+1) and Σ− (−1)
    void ShowStatistic(double value);
};
