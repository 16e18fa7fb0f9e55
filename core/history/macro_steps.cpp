/*
 * Reads a macro file into key and line-end steps without pressing any of them.
 */
#include "core/history/macro_steps.h"

#include <cstdio>

#include "core/exchange/macro_file.h"
#include "core/exchange/macro_pieces.h"

namespace {

// The keys of one piece; false at a backslash that starts no escape.
bool StepsOfPiece(const unsigned char* piece, int length, std::vector<MacroStep>& steps) {
    for (int next = 0; next < length;) {
        unsigned char key = 0;
        if (!NextKeyOfPiece(piece, length, next, key)) return false;
        steps.push_back({false, key});
    }
    return true;
}

}  // namespace

bool StepsOfRun(const std::string& path, std::vector<MacroStep>& steps) {
    steps.clear();
    std::FILE* file = OpenMacro(path.c_str());
    // Steps are empty here, which lets FinishKey tell a file that did not open from a run too long
    // to keep.
    if (file == nullptr) return false;
    unsigned char piece[PieceLength];
    // The count is checked between pieces, so it may pass MostStepsKept by part of a piece; that
    // excess is what makes the result false.
    for (bool more = true; more && steps.size() <= MostStepsKept;) {
        int length = 0;
        more = ReadPiece(file, piece, length);
        if (!StepsOfPiece(piece, length, steps)) break;
        steps.push_back({true, 0});
    }
    std::fclose(file);
    return steps.size() <= MostStepsKept;
}
