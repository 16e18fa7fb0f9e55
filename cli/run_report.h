#pragma once
// What is printed after each macro: the display text, and with --stack and --registers the
// stack, the registers and the statistics sums, a line each as "NAME VALUE".

#include <string>

#include "cli/macro_run.h"

struct ReportChoice {
    bool stack = false;
    bool registers = false;
    bool full = false;  // values in full, as the Stack window copies them
};

// The lines for one run, each ended by a line feed.
std::string RunReport(const MacroRunResult& run, const ReportChoice& choice);
