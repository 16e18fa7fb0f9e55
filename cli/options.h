#pragma once
// The command line of abacord-batch: the modes every macro starts in, the macros to run, the
// answers for their dialogs and what is printed after each.

#include <string>
#include <vector>

#include "core/terms/panel.h"

// One macro to run: a file ("-" is standard input) or the text of an -e option.
struct MacroSource {
    bool isExpression = false;
    std::string text;    // the path, or the expression's text
    int expression = 0;  // which -e it is, from 1
};

struct BatchOptions {
    Preferences modes;  // as the Preferences dialog hands them back
    std::vector<MacroSource> sources;
    std::vector<std::string> answers;  // for the dialogs, in the order they open
    bool stack = false;                // S, T, Z, Y and X after each macro
    bool registers = false;            // R00 to R19 and the statistics sums after each macro
    bool full = false;                 // values in full rather than as the display shows them
    bool help = false;
    bool version = false;
};

constexpr char BatchUsage[] =
    "usage: abacord-batch [--fix N] [--deg|--rad|--hms] [--sci] [--stack] [--registers]\n"
    "                     [--full] [--answer VALUE]... [-e TEXT | FILE.abk]...";

// The digits the display shows, as the Preferences dialog offers them.
inline constexpr int LeastDigits = 1;
inline constexpr int MostDigits = 9;

// A count of digits, LeastDigits to MostDigits, read as every number of the command line is.
bool ReadDigitCount(const std::string& text, int& digits);

// The Preferences dialog's choices as it hands them back.
Preferences ModesOf(TMode mode, TDisplayMode format, int16_t digits);

// Reads the arguments after the program's name. On a mistake returns false with what is
// wrong in problem; --help and --version need nothing else.
bool ParseOptions(const std::vector<std::string>& arguments, BatchOptions& options,
                  std::string& problem);
