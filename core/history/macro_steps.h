#pragma once
// What an action hands the key dispatcher, as a macro file can say it: keys, and line ends
// (each of which presses ENTER as a macro run does, without the closing steps of the key).

#include <cstddef>
#include <string>
#include <vector>

struct MacroStep {
    bool lineEnd = false;
    unsigned char key = 0;  // when not a line end
    bool operator==(const MacroStep&) const = default;
};

// A run of a macro file keeps its steps only up to this many: a longer run is not saved.
inline constexpr size_t MostStepsKept = 100000;

// The steps a run of this macro file takes, as the Run key reads it: each piece of a line,
// then its line end, and the end of the file as one more empty line; a backslash that starts
// no escape ends the run there. False when the file does not open or has more steps than
// MostStepsKept.
bool StepsOfRun(const std::string& path, std::vector<MacroStep>& steps);
