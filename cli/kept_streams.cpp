/*
 * Finds a stream's kept text by device and inode, draining the source only the first time; a fill
 * that fails is not remembered.
 */
#include "cli/kept_streams.h"

std::string KeptStreams::Keep(const struct stat& identity, int source, std::string& problem) {
    const std::pair<dev_t, ino_t> key{identity.st_dev, identity.st_ino};
    const auto found = kept_.find(key);
    if (found != kept_.end()) return found->second->Path();
    auto spool = std::make_unique<MacroSpool>();
    if (!spool->FillFrom(source, problem)) return {};
    return kept_.emplace(key, std::move(spool)).first->second->Path();
}
