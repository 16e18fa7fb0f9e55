#pragma once
// The streams read so far, each kept once: a stream named twice (- and /dev/stdin, say) gives
// its one text to both, as a regular file would.

#include <sys/stat.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "cli/macro_spool.h"

class KeptStreams {
  public:
    // The path of the text kept for the stream with this identity, read from source the first
    // time; empty, with the reason in problem, when it cannot be kept.
    std::string Keep(const struct stat& identity, int source, std::string& problem);

  private:
    std::map<std::pair<dev_t, ino_t>, std::unique_ptr<MacroSpool>> kept_;
};
