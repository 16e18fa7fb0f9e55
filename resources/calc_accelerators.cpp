// The keyboard accelerators "CALC": each key sends its code as a command, in table order.

#include "core/terms/keys.h"
#include "resources/templates.h"

namespace {

constexpr uint16_t Char = 0;
constexpr uint16_t Key = FVIRTKEY;

constexpr AcceleratorEntry CalcEntries[] = {
    {'_', Char, KeyCode::Underscore},
    {16, Char, KeyCode::Percent},    // Ctrl+P
    {24, Char, KeyCode::Factorial},  // Ctrl+X
    {'H', Key, KeyCode::ToHours},
    {'X', Key, KeyCode::Exchange},
    {'D', Char, KeyCode::ToRadians},
    {12, Char, KeyCode::Clx},  // Ctrl+L
    {'G', Char, KeyCode::LetterG},
    {'0', Char, KeyCode::Zero},
    {'1', Char, KeyCode::One},
    {'2', Char, KeyCode::Two},
    {'3', Char, KeyCode::Three},
    {'4', Char, KeyCode::Four},
    {'5', Char, KeyCode::Five},
    {'6', Char, KeyCode::Six},
    {'7', Char, KeyCode::Seven},
    {'8', Char, KeyCode::Eight},
    {'9', Char, KeyCode::Nine},
    {'%', Char, KeyCode::Reciprocal},
    {VK_BACK, Key, KeyCode::Backspace},
    {VK_RETURN, Key, KeyCode::Enter},
    {VK_DIVIDE, Key, KeyCode::Divide},
    {VK_MULTIPLY, Key, KeyCode::Multiply},
    {VK_SUBTRACT, Key, KeyCode::Subtract},
    {VK_ADD, Key, KeyCode::Add},
    {VK_DECIMAL, Key, KeyCode::Point},
    {'S', Key, KeyCode::Store},
    {'R', Key, KeyCode::Recall},
    {'E', Key, KeyCode::Eex},
    {'U', Key, KeyCode::LetterU},
    {'P', Key, KeyCode::Preferences},
    {'A', Key, KeyCode::About},
    {'N', Key, KeyCode::LetterN},
    {'L', Key, KeyCode::LetterL},
    {VK_F1, Key, KeyCode::F1},
    {VK_F1 + 1, Key, KeyCode::F2},
    {VK_F1 + 2, Key, KeyCode::F3},
    {VK_F1 + 3, Key, KeyCode::F4},
    {VK_F1 + 4, Key, KeyCode::F5},
    {VK_F1 + 5, Key, KeyCode::F6},
    {VK_F1 + 6, Key, KeyCode::F7},
    {VK_F1 + 7, Key, KeyCode::F8},
    {VK_F1 + 8, Key, KeyCode::F9},
    {VK_F11, Key, KeyCode::SigmaMinus},
    {VK_F12, Key, KeyCode::SigmaPlus},
    {VK_INSERT, Key, KeyCode::SquareRoot},
    {VK_HOME, Key, KeyCode::Log},
    {VK_PRIOR, Key, KeyCode::Ln},
    {VK_DELETE, Key, KeyCode::Sin},
    {VK_END, Key, KeyCode::Cos},
    {VK_NEXT, Key, KeyCode::Tan},
    {VK_LEFT, Key, KeyCode::Reciprocal},
    {VK_UP, Key, KeyCode::Eex},
    {VK_RIGHT, Key, KeyCode::ChangeSign},
    {VK_DOWN, Key, KeyCode::RollDown},
    {VK_SHIFT, Key | FSHIFT, KeyCode::Shift},
    // Additions: the operators and the point typed on the main keyboard, for keyboards
    // without a keypad. With Shift held to type them, the Shift key arms SHIFT first and the
    // operator's own closing steps cancel it.
    {'+', Char, KeyCode::Add},
    {'-', Char, KeyCode::Subtract},
    {'*', Char, KeyCode::Multiply},
    {'/', Char, KeyCode::Divide},
    {'.', Char, KeyCode::Point},
    // Addition: the comma, the decimal key of German, French and other layouts, enters the
    // point as the point does. A comma in a pasted text is read as the clipboard reads it.
    {',', Char, KeyCode::Point},
};

}  // namespace

const AcceleratorTemplate CalcAccelerators = {"CALC", CalcEntries};
