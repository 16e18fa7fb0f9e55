#pragma once
// Where the program's help files are. A build tree keeps them beside the program; an
// installed program keeps them in the shared data folder of its prefix, named after the
// program (<prefix>/bin/NAME and <prefix>/share/NAME/).

#include <string>

// The first existing file of <programDir>/<fileName> and
// <programDir>/../share/<dataFolder>/<fileName>; empty when neither exists.
std::string LocateHelpFile(const std::string& programDir, const std::string& dataFolder,
                           const std::string& fileName);

// The folder that holds the running program; empty if the system cannot tell.
std::string ProgramDirectory();
