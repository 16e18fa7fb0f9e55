#pragma once
// How a macro file is read: in pieces of a line, each piece's bytes being keys, a backslash
// and the character after it one key of the key table's escapes.

#include <cstdio>

// Lines are taken in pieces of at most this many characters, each run as a line of its own.
inline constexpr int PieceLength = 79;

// The key that starts at `next` in a piece of `length` bytes: a byte, or a backslash and the
// character after it as one key of the escapes. Moves `next` past it; false at a backslash
// that starts no escape (or ends the piece).
bool NextKeyOfPiece(const unsigned char* piece, int length, int& next, unsigned char& key);

// Reads the next piece of a line: up to PieceLength bytes of any value (a zero byte is key
// code 0), ended by a line feed, which is dropped together with a carriage return right before
// it. False when the file ended (or failed) before a byte or a line end came. Only the calling
// thread reads the file, so each byte is read without taking the stream's lock.
bool ReadPiece(std::FILE* file, unsigned char* piece, int& length);
