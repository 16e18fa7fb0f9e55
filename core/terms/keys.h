#pragma once
// The key codes, by name, and one table of every key: its code, its name and its macro
// escape. A keypad push button's control id is its key code; the digits and the decimal point
// are their characters.

namespace KeyCode {

constexpr unsigned char Backspace = 8;
constexpr unsigned char Enter = 13;
constexpr unsigned char Ln = 33;
constexpr unsigned char Tan = 34;
constexpr unsigned char Cos = 35;
constexpr unsigned char Log = 36;
constexpr unsigned char Reciprocal = 37;
constexpr unsigned char ChangeSign = 39;
constexpr unsigned char RollDown = 40;
constexpr unsigned char Multiply = 42;
constexpr unsigned char Add = 43;
constexpr unsigned char Subtract = 45;
constexpr unsigned char Point = 46;
constexpr unsigned char Divide = 47;
constexpr unsigned char Zero = 48;
constexpr unsigned char One = 49;
constexpr unsigned char Two = 50;
constexpr unsigned char Three = 51;
constexpr unsigned char Four = 52;
constexpr unsigned char Five = 53;
constexpr unsigned char Six = 54;
constexpr unsigned char Seven = 55;
constexpr unsigned char Eight = 56;
constexpr unsigned char Nine = 57;
constexpr unsigned char About = 65;
constexpr unsigned char Eex = 69;
constexpr unsigned char Preferences = 80;
constexpr unsigned char Recall = 82;
constexpr unsigned char Store = 83;
constexpr unsigned char Run = 92;
constexpr unsigned char Load = 93;
constexpr unsigned char Percent = 150;
constexpr unsigned char Factorial = 151;
constexpr unsigned char Shift = 154;
constexpr unsigned char Exchange = 158;
constexpr unsigned char ToHours = 203;
constexpr unsigned char SquareRoot = 207;
constexpr unsigned char Sin = 208;
constexpr unsigned char SigmaPlus = 209;
constexpr unsigned char SigmaMinus = 210;
constexpr unsigned char ToRadians = 215;
constexpr unsigned char Clear = 245;
constexpr unsigned char Clx = 246;

// Keys the keyboard sends that have no operation: only the closing steps run.
constexpr unsigned char LetterL = 76;
constexpr unsigned char LetterN = 78;
constexpr unsigned char LetterU = 85;
constexpr unsigned char Underscore = 95;
constexpr unsigned char F1 = 112;
constexpr unsigned char F2 = 113;
constexpr unsigned char F3 = 114;
constexpr unsigned char F4 = 115;
constexpr unsigned char F5 = 116;
constexpr unsigned char F6 = 117;
constexpr unsigned char F7 = 118;
constexpr unsigned char F8 = 119;
constexpr unsigned char F9 = 120;
constexpr unsigned char LetterG = 247;

}  // namespace KeyCode

struct KeyRow {
    unsigned char code;
    const char* name;  // as the tests' sessions write the key
    char escape;       // what follows a backslash in a macro file for this key, or 0
};

inline constexpr KeyRow KeyTable[] = {
    {KeyCode::Backspace, "<---", 0},
    {KeyCode::Enter, "ENTER", 0},
    {KeyCode::Ln, "ln", 'l'},
    {KeyCode::Tan, "tan", 't'},
    {KeyCode::Cos, "cos", 'c'},
    {KeyCode::Log, "log", 'o'},
    {KeyCode::Reciprocal, "1/x", 'X'},
    {KeyCode::ChangeSign, "CHS", 'H'},
    {KeyCode::RollDown, "ROLL", 'r'},
    {KeyCode::Multiply, "*", 0},
    {KeyCode::Add, "+", 0},
    {KeyCode::Subtract, "-", 0},
    {KeyCode::Point, ".", 0},
    {KeyCode::Divide, "/", 0},
    {KeyCode::Zero, "0", 0},
    {KeyCode::One, "1", 0},
    {KeyCode::Two, "2", 0},
    {KeyCode::Three, "3", 0},
    {KeyCode::Four, "4", 0},
    {KeyCode::Five, "5", 0},
    {KeyCode::Six, "6", 0},
    {KeyCode::Seven, "7", 0},
    {KeyCode::Eight, "8", 0},
    {KeyCode::Nine, "9", 0},
    {KeyCode::About, "About", 0},
    {KeyCode::Eex, "eex", 'e'},
    {KeyCode::Preferences, "Preferences", 0},
    {KeyCode::Recall, "Rcl", 'R'},
    {KeyCode::Store, "Sto", 'S'},
    {KeyCode::Run, "Run", 0},
    {KeyCode::Load, "Load", 0},
    {KeyCode::Percent, "%", 'p'},
    {KeyCode::Factorial, "x!", '!'},
    {KeyCode::Shift, "SHIFT", 'f'},
    {KeyCode::Exchange, "x<>y", 'x'},
    {KeyCode::ToHours, "->hr", 'h'},
    {KeyCode::SquareRoot, "sqrt", 'q'},
    {KeyCode::Sin, "sin", 's'},
    {KeyCode::SigmaPlus, "SIGMA+", '+'},
    {KeyCode::SigmaMinus, "SIGMA-", '-'},
    {KeyCode::ToRadians, "->rd", 'd'},
    {KeyCode::Clear, "Clear", 'g'},
    {KeyCode::Clx, "Clx", 'C'},
    {KeyCode::LetterL, "L", 0},
    {KeyCode::LetterN, "N", 0},
    {KeyCode::LetterU, "U", 0},
    {KeyCode::Underscore, "_", 0},
    {KeyCode::F1, "F1", 0},
    {KeyCode::F2, "F2", 0},
    {KeyCode::F3, "F3", 0},
    {KeyCode::F4, "F4", 0},
    {KeyCode::F5, "F5", 0},
    {KeyCode::F6, "F6", 0},
    {KeyCode::F7, "F7", 0},
    {KeyCode::F8, "F8", 0},
    {KeyCode::F9, "F9", 0},
    {KeyCode::LetterG, "G", 0},
};
