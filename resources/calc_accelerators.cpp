// The keyboard accelerators "CALC": each key sends its code as a command, in table order.

#include "resources/templates.h"

namespace {

constexpr uint16_t Char = 0;
constexpr uint16_t Key = FVIRTKEY;

constexpr AcceleratorEntry CalcEntries[] = {
    {'_', Char, 95},
    {16, Char, 150},  // Ctrl+P
    {24, Char, 151},  // Ctrl+X
    {'H', Key, 203},
    {'X', Key, 158},
    {'D', Char, 215},
    {12, Char, 246},  // Ctrl+L
    {'G', Char, 247},
    {'0', Char, 48},
    {'1', Char, 49},
    {'2', Char, 50},
    {'3', Char, 51},
    {'4', Char, 52},
    {'5', Char, 53},
    {'6', Char, 54},
    {'7', Char, 55},
    {'8', Char, 56},
    {'9', Char, 57},
    {'%', Char, 37},
    {VK_BACK, Key, 8},
    {VK_RETURN, Key, 13},
    {VK_DIVIDE, Key, 47},
    {VK_MULTIPLY, Key, 42},
    {VK_SUBTRACT, Key, 45},
    {VK_ADD, Key, 43},
    {VK_DECIMAL, Key, 46},
    {'S', Key, 83},
    {'R', Key, 82},
    {'E', Key, 69},
    {'U', Key, 85},
    {'P', Key, 80},
    {'A', Key, 65},
    {'N', Key, 78},
    {'L', Key, 76},
    {VK_F1, Key, 112},
    {VK_F1 + 1, Key, 113},
    {VK_F1 + 2, Key, 114},
    {VK_F1 + 3, Key, 115},
    {VK_F1 + 4, Key, 116},
    {VK_F1 + 5, Key, 117},
    {VK_F1 + 6, Key, 118},
    {VK_F1 + 7, Key, 119},
    {VK_F1 + 8, Key, 120},
    {VK_F11, Key, 210},
    {VK_F12, Key, 209},
    {VK_INSERT, Key, 207},
    {VK_HOME, Key, 36},
    {VK_PRIOR, Key, 33},
    {VK_DELETE, Key, 208},
    {VK_END, Key, 35},
    {VK_NEXT, Key, 34},
    {VK_LEFT, Key, 37},
    {VK_UP, Key, 69},
    {VK_RIGHT, Key, 39},
    {VK_DOWN, Key, 40},
    {VK_SHIFT, Key | FSHIFT, 154},
    // Additions: the operators and the point typed on the main keyboard, for keyboards
    // without a keypad. With Shift held to type them, the Shift key arms SHIFT first and the
    // operator's own closing steps cancel it.
    {'+', Char, 43},
    {'-', Char, 45},
    {'*', Char, 42},
    {'/', Char, 47},
    {'.', Char, 46},
};

}  // namespace

const AcceleratorTemplate CalcAccelerators = {"CALC", CalcEntries};
