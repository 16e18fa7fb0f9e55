// A macro run, key by key.

#include "core/engine/macro_run.h"

#include <cerrno>

#include "core/engine/abacord.h"

MacroRun::MacroRun(TAbacord& calc, Panel& panel, std::FILE* file)
    : calc_(calc), panel_(panel), file_(file) {}

// Closes the file when the run is dropped before its end. End sets file_ to null, so the file is
// closed just once.
MacroRun::~MacroRun() {
    if (file_ != nullptr) std::fclose(file_);
}

// The end of the file is read as one more, empty line: it presses ENTER once more.
bool MacroRun::ReadNextPiece() {
    if (!more_) return false;
    more_ = ReadPiece(file_, piece_, length_);
    if (!more_ && std::ferror(file_)) readError_ = errno != 0 ? errno : EIO;
    next_ = 0;
    pieceRead_ = true;
    ++line_;
    panel_.MacroLineStarts(line_);
    return true;
}

void MacroRun::End() {
    std::fclose(file_);
    file_ = nullptr;
}

bool MacroRun::Continue(std::size_t keys) {
    for (std::size_t done = 0; done < keys && file_ != nullptr; ++done) {
        // Checked before each key. Between pieces line_ still names the finished one, hence line_
        // + 1.
        if (stopAsked_) {
            stoppedAt_ = pieceRead_ ? line_ : line_ + 1;
            End();
            break;
        }
        if (!pieceRead_ && !ReadNextPiece()) {
            End();
            break;
        }
        // This ENTER calls Ent directly, with no closing steps, so a SHIFT that ends a line stays
        // on for the next line's first key.
        if (next_ == length_) {
            pieceRead_ = false;
            calc_.Ent();
            continue;
        }
        unsigned char key = 0;
        // The keys before the bad escape have run; the piece's ENTER never does.
        if (!NextKeyOfPiece(piece_, length_, next_, key)) {
            End();
            badDataLine_ = line_;
            break;
        }
        calc_.Process(key);
    }
    return file_ != nullptr;
}
