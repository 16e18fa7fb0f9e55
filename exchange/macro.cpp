// Macro files: text files of keystrokes, replayed through the key dispatcher line by line.

#include <cinttypes>
#include <cstdio>

#include "engine/abacord.h"
#include "engine/keys.h"
#include "engine/messages.h"
#include "exchange/macro_file.h"
#include "exchange/macro_pieces.h"

namespace {

constexpr char MacroPattern[] = "*.abk";

// Hands the keystrokes of a piece to the dispatcher; false at a backslash that starts no
// escape, when the keys before it have taken effect.
bool RunPiece(TAbacord& calc, const unsigned char* piece, int length) {
    for (int i = 0; i < length; ++i) {
        unsigned char key = piece[i];
        if (key == '\\') {
            if (i + 1 == length || !EscapedKey(static_cast<char>(piece[i + 1]), key)) return false;
            ++i;
        }
        calc.Process(key);
    }
    return true;
}

}  // namespace

void TAbacord::LoadFile() {
    FileName = MacroPattern;
    std::string chosen = FileName;
    if (!panel.AskMacroFile(chosen)) return;
    LoadMacro(chosen);
}

// A file that does not open is reported twice, once by OpenFile and once here, as the Load key
// always did.
bool TAbacord::LoadMacro(const std::string& path) {
    FileName = path;
    if (OpenFile(FileName.c_str()) != 1) {
        ShowMessage(panel, MessageName::UnableToOpen);
        return false;
    }
    Loaded = 1;
    return true;
}

int TAbacord::OpenFile(const char* name) {
    FILE* file = OpenMacro(name);
    if (file == nullptr) {
        ShowMessage(panel, MessageName::UnableToOpen);
        return 0;
    }
    std::fclose(file);
    return 1;
}

void TAbacord::RunFile() {
    if (Loaded == 0) {
        ShowMessage(panel, MessageName::NothingLoaded);
        return;
    }
    // The file stays open for the whole run, even when a key of it loads another.
    FILE* file = OpenMacro(FileName.c_str());
    if (file == nullptr) {
        ShowMessage(panel, MessageName::UnableToOpen);
        return;
    }
    panel.MacroRunStarts();
    int64_t line = 0;  // a huge file can hold more lines than an int counts
    unsigned char piece[PieceLength];
    // The end of the file is read as one more, empty line: it presses ENTER once more.
    for (bool more = true; more;) {
        int length = 0;
        more = ReadPiece(file, piece, length);
        ++line;
        panel.MacroLineStarts(line);
        if (!RunPiece(*this, piece, length)) {
            std::fclose(file);
            panel.MacroRunEnds();
            ShowMessage(panel, MessageName::BadData, line);
            return;
        }
        Ent();
    }
    std::fclose(file);
    panel.MacroRunEnds();
}

void TAbacord::CMMac() {
    StringToShow = FileName;
    StringDisplay();
}
