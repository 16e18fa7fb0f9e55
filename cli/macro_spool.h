#pragma once
// Standard input as a macro file. The calculator reads macros only from regular files (a
// pipe could never be read again, nor a terminal to an end), so standard input is first
// copied whole into a private temporary file, which is removed when the spool goes, and
// also when the program is stopped by a signal meanwhile.

#include <string>

class StdinSpool {
  public:
    StdinSpool() = default;
    ~StdinSpool();
    StdinSpool(const StdinSpool&) = delete;
    StdinSpool& operator=(const StdinSpool&) = delete;

    // Copies all of standard input into a new file in $TMPDIR (or /tmp), readable by this
    // user alone. False, with the reason in problem, when that cannot be done.
    bool Fill(std::string& problem);

    // The file's name, once filled.
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};
