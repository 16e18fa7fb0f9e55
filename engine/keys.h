#pragma once
// The key codes the dispatcher acts on, by name. A keypad push button's control id is its
// key code; the digits and the decimal point are their characters.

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
constexpr unsigned char Nine = 57;
constexpr unsigned char About = 65;
constexpr unsigned char Eex = 69;
constexpr unsigned char Preferences = 80;
constexpr unsigned char Recall = 82;
constexpr unsigned char Store = 83;
constexpr unsigned char Run = 92;
constexpr unsigned char Load = 93;
// A shifted key keeps its code; the operation looks at the calculator's shf instead. So 150 is
// percent while shf is 0 and y^x otherwise.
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

}  // namespace KeyCode
