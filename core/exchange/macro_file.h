#pragma once
// Which paths the calculator runs as macro files, and how it opens them.

#include <cstdio>
#include <string>

// The reason given for a path that is neither a regular file nor a directory.
inline constexpr char NotRegularFile[] = "not a regular file";

// Opens a macro file for reading, never creating it; nullptr when it cannot be run, with the
// reason (the system's word for it) when one is asked for.
std::FILE* OpenMacro(const char* name, std::string* reason = nullptr);

// Whether the path can be run as a macro: a regular file that opens for reading.
bool CanRunAsMacro(const std::string& path, std::string& reason);
