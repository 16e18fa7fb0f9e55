#pragma once
// The command line of abacord-batch: the modes every file starts in, and the files to run.

#include <string>
#include <vector>

#include "engine/panel.h"

struct BatchOptions {
    Preferences modes;               // as the Preferences dialog hands them back
    std::vector<std::string> files;  // "-" is standard input
    bool help = false;
    bool version = false;
};

constexpr char BatchUsage[] =
    "usage: abacord-batch [--fix N] [--deg|--rad|--hms] [--sci] FILE.abk...";

// Reads the arguments after the program's name. On a mistake returns false with what is
// wrong in problem; --help and --version need nothing else.
bool ParseOptions(const std::vector<std::string>& arguments, BatchOptions& options,
                  std::string& problem);
