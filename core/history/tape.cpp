/*
 * Keeps the actions in one queue and groups them into lines by the number of each line's first
 * action. Undo and Redo only move done_, the border between done and undone actions; Append is
 * what discards the undone ones. Each change lowers a mark to the first line affected, which
 * TakeChanges hands over and resets.
 */
#include "core/history/tape.h"

#include <algorithm>

namespace {

// Widths of the two columns of a line, in characters.
constexpr size_t TextWidth = 28;
constexpr size_t XWidth = 18;

}  // namespace

void Tape::Changed(size_t line) {
    if (!anyChange_ || line < changes_.changedFrom) changes_.changedFrom = line;
    anyChange_ = true;
}

Tape::Changes Tape::TakeChanges() {
    Changes taken = changes_;
    // With no change the mark is set past the last line, so nothing is read again.
    if (!anyChange_) taken.changedFrom = LineCount();
    changes_ = {};
    anyChange_ = false;
    return taken;
}

void Tape::DropUndone() {
    while (actions_.size() > done_) actions_.pop_back();
    while (!lineStarts_.empty() && lineStarts_.back() >= dropped_ + actions_.size()) {
        lineStarts_.pop_back();
    }
}

void Tape::Append(TapeAction action) {
    DropUndone();
    const bool joins = action.joinsPrevious && !actions_.empty();
    actions_.push_back(std::move(action));
    done_ = actions_.size();
    if (!joins) lineStarts_.push_back(dropped_ + actions_.size() - 1);
    // The line where the drop began, or the last line, changed.
    Changed(LineCount() == 0 ? 0 : LineCount() - 1);
    while (actions_.size() > MostActions) DropOldest();
}

void Tape::DropOldest() {
    actions_.pop_front();
    if (done_ > 0) --done_;
    ++dropped_;
    // The first line lost its first action; when it has none left, it goes.
    if (lineStarts_.size() > 1 && lineStarts_[1] == dropped_) {
        lineStarts_.pop_front();
        ++changes_.droppedAtTop;
        // The mark moves up with the lines, as it counts in the numbering after the drop.
        if (changes_.changedFrom > 0) --changes_.changedFrom;
    }
}

void Tape::Undo() {
    if (done_ == 0) return;
    --done_;
    // The line holding an action is the one before the first that starts later: with starts 0, 2,
    // 4, action 3 finds 4 and steps back to 2.
    const auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), dropped_ + done_);
    Changed(static_cast<size_t>(line - lineStarts_.begin()) - 1);
}

void Tape::Redo() {
    if (done_ == actions_.size()) return;
    const auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), dropped_ + done_);
    Changed(static_cast<size_t>(line - lineStarts_.begin()) - 1);
    ++done_;
}

TapeLine Tape::Line(size_t index) const {
    // The first line may have lost its first actions.
    const size_t first = lineStarts_[index] > dropped_ ? lineStarts_[index] - dropped_ : 0;
    const size_t end =
        index + 1 < lineStarts_.size() ? lineStarts_[index + 1] - dropped_ : actions_.size();
    TapeLine line;
    line.firstAction = first;
    line.undone = done_ <= first;
    // A partly undone line shows its last done action: "123" with one key undone reads "12". A
    // wholly undone line keeps its full text.
    const size_t last = line.undone ? end - 1 : std::min(end, done_) - 1;
    line.text = actions_[last].text;
    line.x = actions_[last].x;
    return line;
}

std::string Tape::Shown(const TapeLine& line) {
    const size_t used = line.text.size() + line.x.size();
    // Pads to 46 characters in all; longer contents are not cut but keep one space between them.
    const size_t gap = used + 1 < TextWidth + XWidth ? TextWidth + XWidth - used : 1;
    return line.text + std::string(gap, ' ') + line.x;
}
