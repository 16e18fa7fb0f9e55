#pragma once
// Each macro of the command line opened as a stream for the calculator: a file, standard
// input, a named pipe or device, the text of an -e. A stream is run as it is read, except one
// named more than once (- and /dev/stdin, say): that one is read to its end first and kept,
// so that each of its names runs the same text, as a regular file would.

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cli/options.h"

// A stream named more than once is kept to at most this many bytes; a longer one is refused.
inline constexpr int64_t KeptLimit = int64_t{256} << 20;
inline constexpr char KeptLimitText[] = "256 MiB";

// What a problem with the macro calls it: "standard input" for -, "-e #N" for an -e, else its
// name.
std::string ProblemName(const MacroSource& source);

class MacroStreams {
  public:
    // inputClosed: standard input was closed when the program started.
    MacroStreams(const std::vector<MacroSource>& sources, bool inputClosed);

    // The macro open for reading, and the name reports give it ("-" for standard input, "-e #N"
    // for an -e); nullptr, with the reason in problem, when it cannot be run. The text of an -e
    // is read in place: the source must outlive the stream.
    std::FILE* Open(const MacroSource& source, std::string& name, std::string& problem);

  private:
    using Identity = std::pair<dev_t, ino_t>;

    // A stream's text, or why it could not be kept.
    struct Kept {
        std::string text;
        std::string problem;
    };

    bool StreamIdentity(const MacroSource& source, Identity& identity) const;
    std::FILE* OpenStandardInput(std::string& problem);
    std::FILE* OpenNamedStream(const std::string& name, const Identity& identity,
                               std::string& problem);
    // Reads the stream's text from the descriptor, or why it cannot be kept.
    void Keep(const Identity& identity, int descriptor);
    std::FILE* OpenKept(const Identity& identity, std::string& problem);

    bool inputClosed_;
    std::map<Identity, int> namings_;  // how often each stream is named
    std::map<Identity, Kept> kept_;
};
