/*
 * Expands one list of keys twice, first into the named constants of KeyCode and then into the rows
 * of KeyTable, so a key's constant and its row cannot drift apart. For example, KEY(Ln, 33, "ln",
 * 'l') becomes the constant Ln = 33 and then the row {KeyCode::Ln, "ln", 'l'}. The constants must
 * come first because the rows are built from them. A new key takes one row ending in a backslash,
 * with a code from 0 to 255 that no other row has. Comments inside the list need the block form,
 * since a line comment would swallow the rows joined after it.
 */
#pragma once
// Every key, in one list: its name in the code, its key code, its name as the tests' sessions
// write it, and its macro escape (what follows a backslash in a macro file for it), or 0. A
// keypad push button's control id is its key code; the digits and the decimal point are their
// characters.

#define ABACORD_KEYS(KEY)                                                            \
    KEY(Backspace, 8, "<---", 0)                                                     \
    KEY(Enter, 13, "ENTER", 0)                                                       \
    KEY(Ln, 33, "ln", 'l')                                                           \
    KEY(Tan, 34, "tan", 't')                                                         \
    KEY(Cos, 35, "cos", 'c')                                                         \
    KEY(Log, 36, "log", 'o')                                                         \
    KEY(Reciprocal, 37, "1/x", 'X')                                                  \
    KEY(ChangeSign, 39, "CHS", 'H')                                                  \
    KEY(RollDown, 40, "ROLL", 'r')                                                   \
    KEY(Multiply, 42, "*", 0)                                                        \
    KEY(Add, 43, "+", 0)                                                             \
    KEY(Subtract, 45, "-", 0)                                                        \
    KEY(Point, 46, ".", 0)                                                           \
    KEY(Divide, 47, "/", 0)                                                          \
    KEY(Zero, 48, "0", 0)                                                            \
    KEY(One, 49, "1", 0)                                                             \
    KEY(Two, 50, "2", 0)                                                             \
    KEY(Three, 51, "3", 0)                                                           \
    KEY(Four, 52, "4", 0)                                                            \
    KEY(Five, 53, "5", 0)                                                            \
    KEY(Six, 54, "6", 0)                                                             \
    KEY(Seven, 55, "7", 0)                                                           \
    KEY(Eight, 56, "8", 0)                                                           \
    KEY(Nine, 57, "9", 0)                                                            \
    KEY(About, 65, "About", 0)                                                       \
    KEY(Eex, 69, "eex", 'e')                                                         \
    KEY(Preferences, 80, "Preferences", 0)                                           \
    KEY(Recall, 82, "Rcl", 'R')                                                      \
    KEY(Store, 83, "Sto", 'S')                                                       \
    KEY(Run, 92, "Run", 0)                                                           \
    KEY(Load, 93, "Load", 0)                                                         \
    KEY(Percent, 150, "%", 'p')                                                      \
    KEY(Factorial, 151, "x!", '!')                                                   \
    KEY(Shift, 154, "SHIFT", 'f')                                                    \
    KEY(Exchange, 158, "x<>y", 'x')                                                  \
    KEY(ToHours, 203, "->hr", 'h')                                                   \
    KEY(SquareRoot, 207, "sqrt", 'q')                                                \
    KEY(Sin, 208, "sin", 's')                                                        \
    KEY(SigmaPlus, 209, "SIGMA+", '+')                                               \
    KEY(SigmaMinus, 210, "SIGMA-", '-')                                              \
    KEY(ToRadians, 215, "->rd", 'd')                                                 \
    KEY(Clear, 245, "Clear", 'g')                                                    \
    KEY(Clx, 246, "Clx", 'C')                                                        \
    /* keys the keyboard sends that have no operation: only the closing steps run */ \
    KEY(LetterL, 76, "L", 0)                                                         \
    KEY(LetterN, 78, "N", 0)                                                         \
    KEY(LetterU, 85, "U", 0)                                                         \
    KEY(Underscore, 95, "_", 0)                                                      \
    KEY(F1, 112, "F1", 0)                                                            \
    KEY(F2, 113, "F2", 0)                                                            \
    KEY(F3, 114, "F3", 0)                                                            \
    KEY(F4, 115, "F4", 0)                                                            \
    KEY(F5, 116, "F5", 0)                                                            \
    KEY(F6, 117, "F6", 0)                                                            \
    KEY(F7, 118, "F7", 0)                                                            \
    KEY(F8, 119, "F8", 0)                                                            \
    KEY(F9, 120, "F9", 0)                                                            \
    KEY(LetterG, 247, "G", 0)

namespace KeyCode {

// The namespace keeps short names such as Log, Add and F1 out of the global scope. A code above
// 255 would wrap in the unsigned char: 300 would be stored as 44.
#define ABACORD_KEY_CODE(id, code, name, escape) constexpr unsigned char id = code;
// The digits' codes run from 48 to 57 without a gap, so a digit's value is its code less Zero:
// Seven is 55, and 55 - 48 = 7.
ABACORD_KEYS(ABACORD_KEY_CODE)
#undef ABACORD_KEY_CODE

}  // namespace KeyCode

// One key as data; its name in the code is not kept here and lives on only as the constant.
struct KeyRow {
    // Unsigned because the codes go up to 247: in a signed 8-bit char 150 would become -106 and
    // equal no constant.
    unsigned char code;
    // Often not the code read as a character: code 33 is named "ln", though character 33 is '!'.
    const char* name;
    // Case matters: 'x' is Exchange but 'X' is Reciprocal, 's' is Sin but 'S' is Store. '+' here
    // means SigmaPlus, while the key named "+" is Add and has no escape. A search by escape must
    // leave out 0, which many rows share.
    char escape;
};

// Rows keep the order of the list, which is not sorted by code (LetterL, 76, follows Clx, 246), so
// a binary search by code would miss keys. The array's size follows the list by itself, and inline
// gives the whole program one table.
inline constexpr KeyRow KeyTable[] = {
#define ABACORD_KEY_ROW(id, code, name, escape) {KeyCode::id, name, escape},
    ABACORD_KEYS(ABACORD_KEY_ROW)
#undef ABACORD_KEY_ROW
};
