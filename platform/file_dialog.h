#pragma once
// The open-file dialog of the class library, on a template with these controls: the name
// field, the current directory, the files of that directory that match the pattern, and its
// directories (".." among them) to move through.
//
// It opens in the directory the previous one was left in (at first the working directory)
// with the name field holding the pattern. OK takes the name field: a pattern refilters the
// list, a directory is entered, anything else is the chosen file, relative to the current
// directory. Double-clicking a file chooses it, double-clicking a directory enters it.

#include <string>

#include "platform/classlib.h"

enum : int {
    FileNameField = 4095,
    DirectoryText = 4094,
    FileList = 4093,
    DirectoryList = 4092,
};

class TFileDialog : public TDialog {
  public:
    // filePath holds the pattern to start with ("*.abk"). On OK it receives the chosen file's
    // full path, exactly as the file system spells it (case, length and encoding kept); on
    // Cancel it is left alone.
    TFileDialog(TDialog* parent, const char* templateName, std::string& filePath);

    void SetupWindow() override;
    bool CanClose() override;

  private:
    bool EnterDirectory(const std::string& path);
    bool TakePattern(const std::string& text);
    void Refill();
    std::string TypedName();
    std::string WithPatternExtension(const std::string& path) const;

    std::string& filePath_;
    std::string directory_;
    std::string pattern_ = "*";
};
