/*
 * Splits a macro file into pieces with ReadPiece and each piece into keys with NextKeyOfPiece,
 * which looks escapes up in KeyTable.
 */
#include "core/exchange/macro_pieces.h"

#include "core/terms/keys.h"

namespace {

// The key a backslash and this character stand for; false when they stand for none.
bool EscapedKey(unsigned char character, unsigned char& key) {
    for (const KeyRow& row : KeyTable) {
        if (row.escape != 0 && static_cast<unsigned char>(row.escape) == character) {
            key = row.code;
            return true;
        }
    }
    return false;
}

}  // namespace

// The caller must make sure that next is below length, as the first byte is read unchecked.
bool NextKeyOfPiece(const unsigned char* piece, int length, int& next, unsigned char& key) {
    key = piece[next++];
    if (key != '\\') return true;
    if (next == length || !EscapedKey(piece[next], key)) return false;
    ++next;
    return true;
}

bool ReadPiece(std::FILE* file, unsigned char* piece, int& length) {
    length = 0;
    while (length < PieceLength) {
        int c = getc_unlocked(file);
        // A last line without a line feed still counts as a piece.
        if (c == EOF) return length > 0;
        if (c == '\n') return true;
        if (c == '\r') {
            const int next = getc_unlocked(file);
            if (next == '\n') return true;
            // A carriage return alone is kept as a key.
            if (next != EOF) std::ungetc(next, file);
        }
        piece[length++] = static_cast<unsigned char>(c);
    }
    return true;
}
