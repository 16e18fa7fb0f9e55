#pragma once
// A macro held in a private file of its own: the text of an -e option, or all that a stream
// (standard input, a named pipe, /dev/stdin, <(...)) gave until its end. The calculator runs
// macros only from regular files, which it reads by name, so the text goes into an anonymous
// file in memory, named through /proc/self/fd: nothing reaches the disk, and nothing is left
// behind however the program ends.

#include <cstdint>
#include <string>

// A stream gives at most this much; a longer one is refused rather than kept.
inline constexpr int64_t SpoolLimit = int64_t{256} << 20;
inline constexpr char SpoolLimitText[] = "256 MiB";

class MacroSpool {
  public:
    MacroSpool() = default;
    ~MacroSpool();
    MacroSpool(const MacroSpool&) = delete;
    MacroSpool& operator=(const MacroSpool&) = delete;

    // Keeps the text. False, with the reason in problem, when it cannot.
    bool FillWith(const std::string& text, std::string& problem);

    // Keeps all the descriptor gives until its end, up to SpoolLimit. False, with the
    // reason in problem, when that cannot be done.
    bool FillFrom(int source, std::string& problem);

    // The name the calculator opens the kept text by, once filled.
    const std::string& Path() const { return path_; }

  private:
    bool Create(std::string& problem);

    int descriptor_ = -1;
    std::string path_;
};
