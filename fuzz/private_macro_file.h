#pragma once
// A macro file of the fuzz process's own, in a directory made for it alone, so that
// processes fuzzing side by side never run or overwrite each other's macros. The directory
// is made under $TMPDIR (or /tmp) and removed with the file when the process exits.

#include <cstddef>
#include <cstdint>
#include <string>

class PrivateMacroFile {
  public:
    PrivateMacroFile();  // aborts when the directory or the file cannot be made
    ~PrivateMacroFile();
    PrivateMacroFile(const PrivateMacroFile&) = delete;
    PrivateMacroFile& operator=(const PrivateMacroFile&) = delete;

    const std::string& Path() const { return path_; }
    // A file in the same directory that never exists.
    const std::string& MissingPath() const { return missing_; }

    // Replaces the file's content; aborts when it cannot be written.
    void Write(const uint8_t* data, size_t size) const;

  private:
    std::string directory_;
    std::string path_;
    std::string missing_;
    int descriptor_ = -1;  // open for writing for the process's life
};
