#pragma once
// A run of a macro file, key by key: the file's keys go to the dispatcher a few at a time, so
// that a front end with an event loop can give it its turn between them. Run to its end at
// once, it does exactly what one loop over the file does.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "core/exchange/macro_pieces.h"

class TAbacord;
class Panel;

class MacroRun {
  public:
    // Takes the open file; it stays open for the whole run, even when a key of it loads another.
    MacroRun(TAbacord& calc, Panel& panel, std::FILE* file);
    ~MacroRun();
    MacroRun(const MacroRun&) = delete;
    MacroRun& operator=(const MacroRun&) = delete;

    // Hands up to `keys` more keys to the dispatcher (a line's ENTER counts as one). True while
    // the run goes on; false once it has ended and its file is closed. The calculator then
    // tells the panel, and reports a bad escape after that.
    bool Continue(std::size_t keys);
    // 0, or the line whose bad escape ended the run, after the keys before it.
    int64_t BadDataLine() const { return badDataLine_; }
    // Ends the run before its next key, as at the file's end but with no ENTER to come.
    void Stop() { stopAsked_ = true; }
    // The run was stopped; 0, or the line whose key would have come next.
    int64_t StoppedAtLine() const { return stoppedAt_; }
    // 0, or the system's number for the error of a read that failed: the run took it for the
    // end of the file, as the Run key always did.
    int ReadError() const { return readError_; }

  private:
    bool ReadNextPiece();
    void End();

    TAbacord& calc_;
    Panel& panel_;
    std::FILE* file_;
    int64_t line_ = 0;  // a huge file can hold more lines than an int counts
    unsigned char piece_[PieceLength];
    int length_ = 0;
    int next_ = 0;            // the piece's next byte to run
    bool pieceRead_ = false;  // a piece is being run, its ENTER still to come
    bool more_ = true;        // the file has more after this piece
    int readError_ = 0;
    int64_t badDataLine_ = 0;
    bool stopAsked_ = false;
    int64_t stoppedAt_ = 0;
};
