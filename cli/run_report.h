#pragma once
// What is printed after each macro: the display text, and with --stack and --registers the
// stack, the registers, the statistics sums and the line through the pairs, a line each as
// "NAME VALUE". Every macro prints the same lines: a value there is none of (no line through
// the pairs, a macro that could not run) leaves its line with the name alone.

#include <string>

#include "cli/macro_run.h"

struct ReportChoice {
    bool stack = false;
    bool registers = false;
    bool full = false;  // values in full, written out with no exponent
};

// The lines for one run, each ended by a line feed.
std::string RunReport(const MacroRunResult& run, const ReportChoice& choice);

// The same lines for a macro that could not run: an empty display line, and names alone.
std::string NoRunReport(const ReportChoice& choice);
