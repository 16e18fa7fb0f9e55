/*
 * Writes the broken rule and the calculator's state to stderr, then aborts.
 */
#include "fuzz/failure.h"

#include <cstdio>
#include <cstdlib>

void FailAfterKeys(const char* what, const std::string& keys, const TAbacord& calc) {
    std::fprintf(stderr, "\nafter the keys {");
    // Read as unsigned char, so codes above 127 print as positive numbers.
    for (unsigned char key : keys) std::fprintf(stderr, "%d, ", key);
    // The precision bounds the read of Number, which may be the very text found unterminated.
    std::fprintf(stderr, "}: %s\nNumber \"%.*s\", X %.20Lg, LastKey %d, IsOperator %d, shf %d\n",
                 what, static_cast<int>(sizeof calc.Number), calc.Number, stack.X, calc.LastKey,
                 calc.IsOperator, calc.shf);
    std::abort();
}

void FailAfterRun(const char* what, const TAbacord& calc) {
    std::fprintf(
        stderr, "\nafter the macro run: %s\nNumber \"%.*s\", X %.20Lg, LastKey %d, shf %d\n", what,
        static_cast<int>(sizeof calc.Number), calc.Number, stack.X, calc.LastKey, calc.shf);
    std::abort();
}
